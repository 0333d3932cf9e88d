/*
 * Shows the angel, devil or master panel in one window and keeps the battle paused for as long as
 * that window exists. The caller picks a panel through a Show method, which gives the panel
 * RunExit as its way out. When the window is destroyed, OnDestroy undoes the pause and then runs
 * closeAction_. For the angel and devil that action leads to AngelClosed or DevilClosed, which
 * open a follow-up window or let the cut scene go on. The master sets no closeAction_ and releases
 * the cut scene from its own exit action.
 */
#include "screens/battle/UI_Supply.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "controller/links/ITimelineControl.h"
#include "controller/links/IUI_InGame_Shop_Exp.h"
#include "framework/sdk/AdvertisementHelper.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/records/BattleWaveData.h"
#include "model/records/StageData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Ease.h"
#include "screens/battle/ArmsDealersSAComponent.h"
#include "screens/battle/NomarlSupplySAComponent.h"
#include "screens/battle/VideoSupplySAComponent.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/WindowNames.h"

#include <fmt/format.h>

namespace game {

namespace {

constexpr float kPauseEase = 0.6f;
constexpr float kShopAfterDeal = 1.0f;
constexpr float kShopAfterRefuse = 0.4f;
constexpr int kMasterStageIndex = 5;

// Setting the named loop's control value to 1 is what releases the cut scene, so each path out of
// an event has to reach this call or set the value itself.
void Continue(GameManager& gm, const char* loop) {
    gm.TimelineControl().SetControlValue(loop, 1);
    AdvertisementHelper::ShowInterStageShop();
}

// Runs on the controller, not on the supply window, because it is started while that window is
// being destroyed. All arguments are plain values or the controller, so nothing here refers back
// to the window.
engine::Routine OpenShopLater(GameManager* gm, int row, float delay) {
    co_await engine::WaitForSeconds(delay);
    engine::GameObject* shop = gm->CreatePopUp(WindowNames::kUI_InGame_Shop_Exp);
    if (auto* panel = shop ? shop->GetComponent<IUI_InGame_Shop_Exp>() : nullptr) panel->InitUIInfo(row, true);
    // The cut scene is held until the shop has gone; continuing right after CreatePopUp would let
    // it run behind the open shop.
    co_await GameManager::WaitWindowGone(engine::Ref<engine::GameObject>(shop));
    Continue(*gm, "loopdevil");
}

}  // namespace

engine::GameObject* UI_Supply::Panel(const char* name) const {
    engine::Transform* t = transform()->Find(name);
    return t ? t->gameObject() : nullptr;
}

void UI_Supply::HideSkip() {
    // Relies on gm_, so the Show methods fetch the controller before they call this.
    if (!gm_ || !gm_->mPlayer_.get()) return;
    gm_->mPlayer_->SetIsCanTimeLineSpeedUp(false);
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->InvokeRefreshEvent("notshow", RefreshGroups::kShowOrHideInGameSkip);
    engine::Time::SetTimeScale(1);
}

// The flag makes a second exit request harmless: only the first one closes the window.
void UI_Supply::RunExit() {
    if (exiting_) return;
    exiting_ = true;
    Close(true);
}

void UI_Supply::ShowAngel() {
    gm_ = LiveGameManager();
    if (engine::GameObject* panel = Panel("NomarlSupply")) {
        panel->SetActive(true);
        if (auto* angel = panel->GetComponent<NomarlSupplySAComponent>()) angel->SetExitAction([this] { RunExit(); });
    }
    HideSkip();
    // Captures nothing from the window, since it runs at the end of OnDestroy; the controller is
    // looked up again at that moment.
    closeAction_ = [] {
        if (GameManager* gm = LiveGameManager()) AngelClosed(*gm);
    };
}

void UI_Supply::ShowDevil() {
    gm_ = LiveGameManager();
    ArmsDealersSAComponent* devil = nullptr;
    if (engine::GameObject* panel = Panel("ArmsDealers")) {
        panel->SetActive(true);
        devil = panel->GetComponent<ArmsDealersSAComponent>();
        if (devil) devil->SetExitAction([this] { RunExit(); });
    }
    HideSkip();
    // The panel may be destroyed before the close action asks it about the deal. The Ref then
    // tests false and the visit counts as no deal, which selects the shorter shop delay.
    engine::Ref<ArmsDealersSAComponent> dealer(devil);
    closeAction_ = [dealer] {
        if (GameManager* gm = LiveGameManager()) DevilClosed(*gm, dealer && dealer->GetIsDeal());
    };
}

void UI_Supply::ShowMaster() {
    gm_ = LiveGameManager();
    if (engine::GameObject* panel = Panel("VideoSupply")) {
        panel->SetActive(true);
        if (auto* master = panel->GetComponent<VideoSupplySAComponent>())
            master->SetExitAction([this] {
                // There is no closeAction_ for the master, so the angel's loop is released here,
                // before the window closes.
                if (gm_) gm_->TimelineControl().SetControlValue("loopangel", 1);
                RunExit();
                AdvertisementHelper::ShowInterStageShop();
            });
    }
    NimboSdk::Instance().TrackEvent("power-upvideo_show", "");
    if (gm_ && gm_->GetCurrentStageIndex() == 1) {
        // Only waves 20, 30 and 40 of stage index 1 are reported; wave 20 gives
        // "start_c2w20_boss".
        const int wave = gm_->GetCurrentWaveIndex();
        if (wave == 20 || wave == 30 || wave == 40)
            NimboSdk::Instance().TrackEvent(fmt::format("start_c2w{}_boss", wave), "");
    }
}

void UI_Supply::Init() {
    if (!gm_) gm_ = LiveGameManager();
    if (!gm_) return;
    gm_->PauseGame(true, kPauseEase, engine::Ease::OutSine);
    // The old value has to be read before it is overwritten, as OnDestroy writes it back.
    NeedShowPauseUIWhenLoseFocusBak_ = gm_->mNeedShowPauseUIWhenLoseFocus_;
    gm_->mNeedShowPauseUIWhenLoseFocus_ = false;
}

void UI_Supply::AngelClosed(GameManager& gm) {
    const GameRunningData* model = gm.GetRunningData();
    // The master needs the SDK for its video; without it the master comes one stage later.
    const int firstStage = static_cast<bool>(NimboSdk::Instance()._class) ? kMasterStageIndex : kMasterStageIndex + 1;
    // An option other than 0 means the master was already granted, declined or failed, so it is
    // not offered again. With the SDK present the first stage index is 5, without it 6: at index 5
    // and no SDK the cut scene simply goes on.
    if (gm.GetGameModeType() == GameManager::GameModeType::eActivityMode || !model || model->mMasterOption_ != 0 ||
        gm.GetCurrentStageIndex() < firstStage) {
        Continue(gm, "loopangel");
    } else {
        engine::GameObject* window = gm.CreatePopUp(WindowNames::kUI_Supply);
        if (auto* supply = window ? window->GetComponent<UI_Supply>() : nullptr) {
            supply->ShowMaster();
        } else {
            Continue(gm, "loopangel");
        }
    }
    // Not tied to the branch above: an expedition level runs its pass logic at once, even when the
    // master window has just been opened.
    if (gm.IsExpeditionLevel()) gm.DoPassLevelLogicByExpeditionMode();
}

void UI_Supply::DevilClosed(GameManager& gm, bool dealt) {
    const auto mode = gm.GetGameModeType();
    const GameRunningData* model = gm.GetRunningData();
    const StageData* stage = model ? model->GetCurrentStageData() : nullptr;
    // Waves count from 1 and the records from 0, so wave 3 reads record 2.
    const int index = gm.GetCurrentWaveIndex() - 1;
    // A wave before the first has no record: no shop, rather than a read past the list.
    const bool hasRecord = stage && index >= 0 && index < static_cast<int>(stage->mBattleWaveDataList_.size());
    // -1 stands for "no shop", whether it comes from the record or from a record that does not
    // exist.
    const int row = hasRecord ? stage->mBattleWaveDataList_[static_cast<std::size_t>(index)].mLinkShopExpIndex_ : -1;
    if (mode == GameManager::GameModeType::eActivityMode || mode == GameManager::GameModeType::eFirstPlayMode ||
        row == -1) {
        Continue(gm, "loopdevil");
    } else {
        gm.StartCoroutine(OpenShopLater(&gm, row, dealt ? kShopAfterDeal : kShopAfterRefuse));
    }
    if (gm.IsExpeditionLevel()) gm.DoPassLevelLogicByExpeditionMode();
}

void UI_Supply::OnDestroy() {
    // At a reset the controller may be gone before this window: ask for it rather than trust the kept pointer.
    if (GameManager* gm = gm_ ? LiveGameManager() : nullptr) {
        // The pause and the focus flag are restored before the close action runs. That action may
        // open a new supply window, whose Init pauses again and takes its own backup; in the other
        // order this unpause would cancel the new pause.
        gm->PauseGame(false, kPauseEase, engine::Ease::OutSine);
        gm->mNeedShowPauseUIWhenLoseFocus_ = NeedShowPauseUIWhenLoseFocusBak_;
    }
    // Moved into a local so that it can run last, after the base class has finished its own
    // teardown.
    std::function<void()> close = std::move(closeAction_);
    UI_WindowBase::OnDestroy();
    if (close) close();
}

void UI_Supply::Reflect(engine::TypeBuilder<UI_Supply>& t) {
    t.Base<UI_WindowBase>();
}

ENGINE_REGISTER_TYPE(UI_Supply);

}  // namespace game
