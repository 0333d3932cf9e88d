#pragma once

#include "ui_holders/UI_Main_SkillEquip_Unlock_Generated.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector3.h"
#include "platform/tween/Tween.h"
#include "screens/links/IUI_Main_SkillEquip_Unlock.h"

#include <optional>

namespace game {

// One unlocked module of the main menu: its icon and text over a dimmed panel, then the panel fades and the
// shrinking icon flies to where the module now lives (by itself, or after a tap when the panel takes taps).
class UI_Main_SkillEquip_Unlock : public UI_Main_SkillEquip_Unlock_Generated, public IUI_Main_SkillEquip_Unlock {
public:
    engine::Vector3 mFlyPos{0, 0, 0};
    engine::Ref<engine::GameObject> mCurrentUnlockModule;
    engine::Ref<engine::GameObject> mCurrentText;
    std::optional<engine::Sequence> mRunningAction;

    void setUnlockModule(int module) override;
    void SetFlyPos(engine::Vector3 position) override { mFlyPos = position; }
    void Init() override;
    void TapFlight();

    static void Reflect(engine::TypeBuilder<UI_Main_SkillEquip_Unlock>& t);

private:
    // The flight's timings: the wait before the fade, the shrink and the move (inserted where the shrink starts).
    struct Flight {
        float wait, shrink, move;
    };
    engine::Sequence Fly(const Flight& flight);
    void CloseWindow();
};

}  // namespace game
