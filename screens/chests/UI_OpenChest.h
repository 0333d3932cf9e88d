#pragma once

#include "ui_holders/UI_OpenChest_Generated.h"

#include "platform/engine/TypeRegistry.h"
#include "screens/chests/ChestOpening.h"
#include "ui/WindowNames.h"

#include <functional>

namespace engine {
class SkeletonGraphic;
}  // namespace engine

namespace game {

// The chest window: the single panel for gold and legend chests, the ten panel for the ten-chests. It is opened
// after the opener paid; `paid` is what that payment was, given back should the draw fail.
class UI_OpenChest : public UI_OpenChest_Generated {
public:
    static constexpr const char* kName = WindowNames::kUI_OpenChest;

    bool mIsEquipTeach_ = false;

    void SetOpenType(TreasureType boxType, bool keyOpen, ChestPayment paid = {});
    void SetCallback(std::function<void()> action);
    // The tutorial chest on the single panel whatever the type; nothing calls it.
    void FirtOpenBox(TreasureType boxType, bool keyOpen);
    void Init() override;

    static void Reflect(engine::TypeBuilder<UI_OpenChest>& t) { t.Base<UI_WindowBase>(); }

protected:
    void OnDestroy() override;

private:
    engine::SkeletonGraphic* Skeleton() const;
    // The tutorial chest when the equipment menu was opened and no chest was opened since; true when it is.
    bool CheckEquipTeach();
};

}  // namespace game
