#pragma once

#include "model/records/TimeLimitBox.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Text.h"

#include <optional>

namespace game {

// What the chooser's four panels share: the chest's name, its row's icons, its reward range and the tip of the
// common chest. A panel draws itself when it first becomes active.
class ChestPanel : public engine::Behaviour {
public:
    std::optional<TimeLimitBox> mBoxData;
    int mPosIndex = -1;
    engine::Ref<engine::Text> Text_TMP_Title;
    engine::Ref<engine::GameObject> Icon_Common, IconGold, Icon_Rare, IconDiamond;
    engine::Ref<engine::Text> Text_TMP_Num;
    engine::Ref<engine::GameObject> Text_TMP_Tips;
    engine::Ref<engine::SkeletonGraphic> SkeloBox;

    void SetData(const TimeLimitBox& box, int slot);
    static void Reflect(engine::TypeBuilder<ChestPanel>&) {}

protected:
    void Start() override;
    void OnDestroy() override;
    virtual void Bind(const char* holder);
    virtual void Draw() {}
    virtual const char* HolderName() const = 0;
    void Exit();
    // The pass's offer, from the plain unlock and the queue.
    static void OpenPass();
    // Spends `price` diamonds for a finish-now; false, with tip 7, when they are too few.
    static bool SpendDiamonds(int price);
    bool started_ = false;
};

}  // namespace game
