#pragma once

#include "model/records/TimeLimitBox.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"

#include <optional>

namespace game {

// What every slot button holds: its chest (a copy for drawing) and its slot; the model's slot is looked up again
// for every action.
class ChestSlotButton : public engine::Behaviour {
public:
    std::optional<TimeLimitBox> mBoxData;
    int mPosIndex = -1;
    engine::Ref<engine::SkeletonGraphic> SkeloBox;

    virtual void InitWithData(const TimeLimitBox& box, int slot);
    static void Reflect(engine::TypeBuilder<ChestSlotButton>&) {}

protected:
    void Start() override;
    virtual void BindUIComponents() = 0;
    virtual void Draw() {}
    virtual void OnTap();
    bool started_ = false;
};

}  // namespace game
