#include "screens/battle/UI_Revive.h"

#include "controller/GameManager.h"
#include "controller/links/IBattleFlowHooks.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/tween/Ease.h"
#include "ui/BackKeyControl.h"
#include "ui/UI_Manager.h"

#include <string>

namespace game {

namespace {

constexpr int kCountSound = 25;
constexpr float kPauseSeconds = 0.6f;

}  // namespace

void UI_Revive::Init() {
    gm_ = GameManager::IsInstantiated() ? GameManager::GetInstance() : nullptr;
    if (!gm_) {
        engine::Log::Error("[ UI_Revive:] no game controller; nothing to revive");
        return;
    }
    gm_->PauseGame(true, kPauseSeconds, engine::Ease::OutSine);
    if (Text_Countdown) Text_Countdown->SetText(std::to_string(totalTime));
    if (Btn_Close) Btn_Close->onClick().AddListener([this] { CloseAndShowResults(false); });
    if (BackKeyControl* back = BackKeyControl::GetInstance())
        back->registUIWindow(gameObject(), [this] { CloseAndShowResults(true); });
}

void UI_Revive::Update() {
    if (pauseTiming || totalTime < 1) return;
    intervalTime -= static_cast<float>(engine::Time::unscaledDeltaTime());
    if (intervalTime > 0) return;
    if (gm_) gm_->PlaySound(kCountSound);
    --totalTime;
    intervalTime = 1;
    if (Text_Countdown) Text_Countdown->SetText(std::to_string(totalTime));
}

void UI_Revive::CloseAndShowResults(bool fromBackKey) {
    if (closed_ || !gm_) return;
    if (!fromBackKey) totalTime = 0;
    gm_->BattleHooks().doLevelSuccessDot(false);
    Leave();
    gm_->CreatePopUp("UI_GameOver");
}

// Shared by every way out: no second click, the window gone, the battle's time running again.
void UI_Revive::Leave() {
    closed_ = true;
    if (Btn_Close) Btn_Close->SetInteractable(false);
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->RemoveWindowByName("PopUp", "UI_Revive", true);
    gm_->PauseGame(false, kPauseSeconds, engine::Ease::OutSine);
}

void UI_Revive::OnDestroy() {
    if (BackKeyControl::IsInstantiated()) BackKeyControl::GetInstance()->removeUIWindow(gameObject());
    UI_Revive_Generated::OnDestroy();
}

void UI_Revive::Reflect(engine::TypeBuilder<UI_Revive>& t) {
    t.Base<UI_WindowBase>();
    t.Field("totalTime", &UI_Revive::totalTime);
    t.Field("intervalTime", &UI_Revive::intervalTime);
    t.Field("pauseTiming", &UI_Revive::pauseTiming);
}

ENGINE_REGISTER_TYPE(UI_Revive);

}  // namespace game
