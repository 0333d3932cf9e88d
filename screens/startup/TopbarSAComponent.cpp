/*
 * Fills the top bar from the controller's running data and opens its two pop-ups. Start wires the
 * clicks and refresh groups, and each refresh repaints the rank line from the model. Update counts
 * frame time and runs the stamina pass about once a second; that pass works from time stamps, so a
 * late pass loses nothing. With no controller or no running data, both paths return without
 * touching the screen.
 */
#include "screens/startup/TopbarSAComponent.h"

#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "model/ServerClock.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "screens/ScreenControls.h"
#include "screens/links/WindowLink.h"
#include "ui/UI_Manager.h"
#include "ui/links/EquipmentWindows.h"

#include <cstdint>
#include <string>

namespace game {

namespace {

// The comparison in Update is strict, and the timer starts at 0.9, so the first pass comes just
// over 0.1 s after the bar appears.
constexpr float kStaminaPassSeconds = 1.0f;

// Asks whether a controller exists before fetching it; callers must handle null.
GameManager* GM() {
    return GameManager::IsInstantiated() ? GameManager::GetInstance() : nullptr;
}

engine::GameObject* OpenPopUp(const std::string& name) {
    UI_Manager* ui = UI_Manager::GetInstance();
    return ui ? ui->CreateAndAddWindowByName<engine::GameObject>(name, "PopUp", UI_Manager::UIAddType::eSuperposition)
              : nullptr;
}

}  // namespace

void TopbarSAComponent::Start() {
    TopbarSAComponent_Generated::Start();
    if (Bg_Player) Bg_Player->onClick().AddListener([this] { OpenPlayerInfo(); });
    if (Btn_Sp_Add) Btn_Sp_Add->onClick().AddListener([this] { OpenBuyEnergy(); });
    // Must be read before the first refresh: the label's initial text is the format pattern, and
    // RefreshRankInfo overwrites it with the finished line.
    if (Text_TMP_PlayerLevel) mRankLvStr = Text_TMP_PlayerLevel->text();
    RefreshRankInfo();
    if (UI_Manager* ui = UI_Manager::GetInstance()) {
        for (const char* group : {"CheckOpen", "TopBar_RefreshRankInfo"})
            ui->RegisterRefreshEvent(
                gameObject(), [this](const std::string&) { RefreshRankInfo(); }, group);
    }
}

void TopbarSAComponent::OpenPlayerInfo() {
    engine::GameObject* window = OpenPopUp("UI_PlayerInfo");
    if (auto* info = WindowLink<IUI_PlayerInfo>(window, "TopbarSAComponent", "ShowSelfInfo")) info->ShowSelfInfo(false);
}

void TopbarSAComponent::OpenBuyEnergy() {
    OpenPopUp("UI_BuyEnergy_Popup");
}

void TopbarSAComponent::RefreshRankInfo() {
    GameManager* gm = GM();
    const GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    if (!model) return;
    const int need = model->GetRankUpgradeExp(model->mRankLevel_);
    // A rank without a requirement (the last, or a missing row) shows a full bar rather than dividing by zero.
    if (Bg_Exp) Bg_Exp->SetValue(need > 0 ? static_cast<float>(model->mRankExp_) / static_cast<float>(need) : 1.0f);
    if (Text_TMP_PlayerLevel)
        Text_TMP_PlayerLevel->SetText(ScreenControls::FormatOne(mRankLvStr, model->mRankLevel_ + 1));
}

void TopbarSAComponent::Update() {
    TopbarSAComponent_Generated::Update();
    timeInterval += static_cast<float>(engine::Time::deltaTime());
    if (timeInterval <= kStaminaPassSeconds) return;
    timeInterval = 0;
    StaminaPass();
}

// Credits the stamina earned since the stored time stamp, then shows the time to the next point.
// With a recovery time of 300 s, 750 s elapsed and plenty of room, the loop adds two points,
// leaves 150 s, moves the stamp to 150 s ago and shows 300 - 150 = 150 s.
void TopbarSAComponent::StaminaPass() {
    GameManager* gm = GM();
    GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    if (!model) return;
    const int recover = model->mStaminaRecoverTime_;
    const auto now = static_cast<std::int64_t>(gm->GetTimeStamp(false));
    auto elapsed = static_cast<std::int32_t>(now - model->mStaminaTimeStamp_);
    if (model->mStamina() < model->mMaxStamina_()) {
        if (recover < 1) {
            // A table without a recovery time would add stamina for ever.
            engine::Log::Warning("TopbarSAComponent: stamina recovery time " + std::to_string(recover) +
                                 " is not positive; no stamina recovers");
            return;
        }
        while (elapsed >= recover) {
            model->AddItemToStorage(ItemType::ePower, 1, true);
            elapsed -= recover;
            // Tested after every point, so a long absence cannot lift stamina past the maximum
            // through this loop.
            if (model->mStamina() >= model->mMaxStamina_()) break;
            // Keeps the unused remainder: stamping plain "now" would throw away the part of the
            // next point already waited for.
            model->mStaminaTimeStamp_ = now - elapsed;
        }
    }
    const bool recovering = model->mStamina() < model->mMaxStamina_();
    if (recovering && Text_TMP_Time) Text_TMP_Time->SetText(ServerClock::FormatTimeMS(recover - elapsed));
    ScreenControls::SetShown(Text_TMP_Time, recovering);
    // The flag lives on the controller, so the notice is not planned again on every pass, nor by a
    // rebuilt bar, until something clears it.
    if (!gm->mStaminaRecoverControl) {
        gm->mStaminaRecoverControl = true;
        // Cancels any planned notice and, below the maximum, plans it again from the values 5 s on.
        gm->DoStaminaRecallNotice();
    }
}

void TopbarSAComponent::Reflect(engine::TypeBuilder<TopbarSAComponent>&) {}

ENGINE_REGISTER_TYPE(TopbarSAComponent);

}  // namespace game
