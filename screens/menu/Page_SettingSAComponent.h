#pragma once

#include "ui_holders/Page_SettingSAComponent_Generated.h"

#include "framework/sdk/NimboSdk.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"
#include "ui/RefreshGroups.h"

namespace game {

class GameRunningData;

// The settings panel of "UI_Setting": quality, vibration, music, sound and control mode act at once; the id,
// copy, redeem, delete-save and social buttons open or start what they name.
class Page_SettingSAComponent : public Page_SettingSAComponent_Generated {
public:
    bool mIsShow_ = true;

    // Both quality toggles and marks mirror the model's flag, and the controller applies it (null: the
    // controller's model).
    void RefreshQualityControls(GameRunningData* gameRD);
    // The close button and a tap on the panel.
    void Close();
    void Logout();
    // The social events while the panel is enabled.
    void LoginCallback(NimboSdk::SnsEventType type, int id);
    // The id and version texts, again on every RefreshGroups::kCheckOpen.
    void RefreshIdTexts();
    // Restarts the game from the splash; nothing calls it but a debug control.
    void TestGoSplash();

    static void Reflect(engine::TypeBuilder<Page_SettingSAComponent>& t);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void BindQuality();
    void BindSwitches();
    void BindControls();
    void BindButtons();
    engine::Routine GoSplash();
    engine::Subscription snsEvents_;
};

}  // namespace game
