/*
 * Runs the entry window of the endless mode. Init wires the buttons and refresh events, keeps the
 * label templates and draws the first state; after that Update works about once a second on the
 * chest timers and the sweep countdown. A start goes through StartEndless, CheckStageBundle,
 * CheckToBattle and WaitToBattle, and the run and stamina are spent only in CheckToBattle. A sweep
 * is paid for elsewhere, in the refresh handler that InitSweepBtnListener registers.
 * CheckEndlessTimes decides which buttons show, so the paths that change a sweep or buy runs end
 * there.
 */
#include "screens/modes/UI_Endless_Main.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "controller/links/IOnlineLink.h"
#include "framework/localisation/Localizer.h"
#include "framework/sdk/AdvertisementHelper.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/ServerClock.h"
#include "model/items/ItemData.h"
#include "model/links/KeyedAssetLoader.h"
#include "model/records/SweepData.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/Log.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "protocol/Plane.pb.h"
#include "screens/ScreenControls.h"
#include "screens/links/AssetDelivery.h"
#include "screens/links/IUI_Endless_OpenChest.h"
#include "screens/links/WindowLink.h"
#include "screens/modes/ActivityEntrySequence.h"
#include "screens/modes/ActivityShared.h"
#include "screens/modes/EndlessChestSAComponent.h"
#include "screens/offers/UI_Activity_BuyPlayTime.h"
#include "screens/stages/UI_Sweep_SelectPlane.h"
#include "screens/startup/UI_Tips_StartGame_Download.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"
#include "ui/tutorial/UI_TutorManager.h"
#include "ui/widgets/FlagSpritePath.h"
#include "ui/widgets/TopMenu.h"
#include "ui/widgets/WidgetSupport.h"

#include <fmt/format.h>

#include <charconv>

ENGINE_REGISTER_TYPE(game::UI_Endless_Main)

namespace game {

namespace {

constexpr const char* kChestTutor = "EndLessBox";
// The name under which RunChestTutor hands the chest's transform to the tutorial manager.
constexpr const char* kChestAnchor = "Box1";

void SetText(const engine::Ref<engine::Text>& t, const std::string& text) {
    if (t) t->SetText(text);
}

// Type 0 is the bronze chest and 1 the gold one, as RefreshBoxInfo passes them. If the popup does
// not yield the expected interface, no type is set.
void OpenChestWindow(int type) {
    if (auto* w = WindowLink<IUI_Endless_OpenChest>(OpenActivityPopUp(WindowNames::kUI_Endless_OpenChest),
                                                    WindowNames::kUI_Endless_Main, "SetChestType"))
        w->SetChestType(type);
}

}  // namespace

void UI_Endless_Main::Init() {
    GameManager* gm = LiveGameManager();
    if (!gm) return;
    // On a screen with a notch the panel's top edge moves down by mNotchAdaptY_; the x offset is
    // kept.
    if (NimboSdk::Instance().HasNotch() && Panel)
        if (auto* rect = dynamic_cast<engine::RectTransform*>(Panel.get()))
            rect->SetOffsetMax({rect->offsetMax().x, -gm->mNotchAdaptY_});
    RegisterBackKey([this] { Exit(); });
    if (Btn_Back) Btn_Back->onClick().AddListener([this] { Exit(); });
    if (Btn_StartGame) Btn_StartGame->onClick().AddListener([this] { StartEndless(); });
    if (Btn_Activity_Buy) Btn_Activity_Buy->onClick().AddListener([this] { BuyEndlessTimes(); });
    UI_Manager* ui = UI_Manager::GetInstance();
    if (ui)
        ui->RegisterRefreshEvent(
            gameObject(),
            [this](const std::string& p) {
                // The payload "Open" lets the window take input again and any other text blocks
                // it; CheckToBattle sends "Close".
                if (auto* group = GetComponent<engine::CanvasGroup>()) group->SetBlocksRaycasts(p == "Open");
            },
            RefreshGroups::kShieldAllInput);
    // A war zone id of -1 means there is none to show, so the label is hidden and its text left
    // alone.
    UI_WindowBase::SetShown(Text_WarZone, gm->PlayerWarZoneID() != -1);
    if (gm->PlayerWarZoneID() != -1)
        SetText(Text_WarZone, FillFormat(Localizer::Get("Text_WarZone"), std::to_string(gm->PlayerWarZoneID())));
    if (ui)
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string&) { CheckEndlessTimes(); }, RefreshGroups::kRefreshEndlessTimes);
    // The three templates must be taken before the refresh calls below, which write finished text
    // into the same labels. Taken later, they would hold numbers instead of placeholders.
    mSweepStr_ = WidgetSupport::LabelFormat(Text_Sweep_Countdown.get());
    mRemainingFormatText_ = Text_Remaining ? Text_Remaining->text() : std::string();
    mWaveNumFormatStr = WaveNum ? WaveNum->text() : std::string();
    CheckEndlessTimes();
    RefreshBoxInfo();
    InitSweepBtnListener();
    if (ui)
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string&) { RefreshBoxInfo(); }, RefreshGroups::kRefreshTimeChestBox);
    // Update adds the frame time and then tests for more than 1, so starting at 1 makes the first
    // frame tick: 1 + 0.016 = 1.016 passes and leaves 0.016 for the next second.
    timeInterval = 1;
    RefreshSelfInfo();
    gm->ShowOrHideMainMenu(false);
}

// Redraws the run count and picks the buttons. A held sweep takes over the whole row; without one
// the choice is between buying and playing.
void UI_Endless_Main::CheckEndlessTimes() {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    if (!model) return;
    const int r = gm->EndlessRemainingTimes();
    const int b = gm->EndlessDiamondBuyTimes();
    // Shows the runs left, or the runs that can still be bought once none are left: r = 3 shows 3,
    // r = 0 with b = 2 shows 2, and r = 0 with b = 0 shows 0.
    SetText(Text_Remaining, FillFormat(mRemainingFormatText_, std::to_string(r < 1 && b >= 1 ? b : r)));
    mSweepData_ = model->GetSweepDataByType(SweepType::ST_endless);
    if (mSweepData_) {
        // The result says whether a countdown is needed; it is kept so that CheckSweepTime knows
        // whether to work on each tick.
        mIsNeedSweepTime_ = ShowHeldSweep(mSweepData_->GetIsCompleteSweep(), Btn_StartGame, Btn_Activity_Buy, Btn_Sweep,
                                          Btn_Sweep_ClaimReward, Sweep_Countdown);
        if (mIsNeedSweepTime_) ShowSweepCountdown();
        return;
    }
    // Without a sweep the flag must be cleared, or CheckSweepTime would go on with a countdown
    // that is no longer shown.
    mIsNeedSweepTime_ = false;
    UI_WindowBase::SetShown(Sweep_Countdown, false);
    UI_WindowBase::SetShown(Btn_Sweep_ClaimReward, false);
    // With neither runs nor purchases left this is false, so the start button stays visible and
    // CheckToBattle answers the press with a tip.
    const bool buyOnly = r < 1 && b > 0;
    UI_WindowBase::SetShown(Btn_Activity_Buy, buyOnly);
    UI_WindowBase::SetShown(Btn_StartGame, !buyOnly);
    UI_WindowBase::SetShown(Btn_Sweep, !buyOnly);
    if (!buyOnly) UI_WindowBase::SetShown(Bg_Lock, !gm->GetSweepTypeUnlockTag(SweepType::ST_endless));
}

// Called both when a sweep is first shown and on each tick, so the bar and the time text move
// together.
void UI_Endless_Main::ShowSweepCountdown() {
    if (!mSweepData_) return;
    if (Sweep_Countdown) Sweep_Countdown->SetValue(mSweepData_->GetProgressValue());
    SetText(Text_Sweep_Countdown, FillFormat(mSweepStr_, ServerClock::GetTimeStrAuto(mSweepData_->GetCompleteTime())));
}

// Draws both chests. The gold one is a clone of the bronze one, made on the first successful call
// and reused later, so this can run again on each refresh event or timer end.
void UI_Endless_Main::RefreshBoxInfo() {
    mGm = LiveGameManager();
    if (!mGm || !EndlessChest) return;
    if (!GoldChestItem) {
        engine::Transform* parent = EndlessChest->transform()->parent();
        if (engine::GameObject* copy = engine::Object::Instantiate(EndlessChest->gameObject(), parent)) {
            copy->transform()->SetLocalScale({1, 1, 1});
            copy->transform()->SetLocalPosition({0, 0, 0});
            copy->SetActive(true);
            GoldChestItem = copy->GetComponent<EndlessChestSAComponent>();
        }
        if (GoldChestItem) {
            GoldChestItem->SetSkin("chest_2");
            UI_WindowBase::SetShown(GoldChestItem->Text_ChestName_Bronze, false);
        }
        // Hidden only after the clone is made, because the clone starts from the original's state
        // and has to show this golden name itself.
        UI_WindowBase::SetShown(EndlessChest->Text_ChestName_Golden, false);
    }
    // Only the bronze chest may start the tutorial; the gold call passes false.
    ShowChest(EndlessChest.get(), mGm->BronzeChestItemData(), mGm->RemainingBronzeChestTime(), 0, true);
    if (GoldChestItem)
        ShowChest(GoldChestItem.get(), mGm->GoldChestItemData(), mGm->RemainingGoldChestTime(), 1, false);
}

void UI_Endless_Main::ShowChest(EndlessChestSAComponent* view, const std::shared_ptr<ItemData>& item, int remaining,
                                int type, bool tutor) {
    if (item && view->Btn_Chest) view->Btn_Chest->onClick().RemoveAllListeners();
    if (item && item->mCount_() >= 1 && tutor && mGm->mEndlessTutorValue_ == 0) {
        // The passed time was worked out before this reset, so it has to be asked for again, or
        // the chest would be drawn with the old wait.
        mGm->mBronzeChestTimeStamp = 0;
        remaining = mGm->RemainingBronzeChestTime();
        RunChestTutor(view);
    }
    view->Show(item, remaining);
    // The type is captured by value because the click comes long after this call has returned.
    if (view->Btn_Chest) view->Btn_Chest->onClick().AddListener([type] { OpenChestWindow(type); });
}

// Starts the chest tutorial unless another one is running. In that case mEndlessTutorValue_ stays
// 0, and a later refresh can try again.
void UI_Endless_Main::RunChestTutor(EndlessChestSAComponent* view) {
    UI_TutorManager* tutor = UI_TutorManager::GetInstance();
    if (!tutor || tutor->IsTutoring()) return;
    tutor->AddAssignTransform(kChestAnchor, view->transform());
    // The callback captures nothing and looks the manager up again, so it does not depend on this
    // window still being there. The value is set before the save and upload calls, so they run
    // with the tutorial marked as done.
    tutor->RunTutorWithName(kChestTutor, [] {
        GameManager* gm = LiveGameManager();
        if (!gm) return;
        gm->mEndlessTutorValue_ = 1;
        gm->SaveOtherInfo(gm->mArchiveData_.get(), true, true);
        gm->Sync();
        gm->UpLoadUserData(false);
    });
}

// Looks for the moment a timer reaches zero by comparing it with the previous tick, and redraws
// the chests only then. Bronze going from 3 to 0 causes one refresh; the next tick sees 0 and 0
// and causes none.
void UI_Endless_Main::UpdateChestTime() {
    GameManager* gm = LiveGameManager();
    if (!gm) return;
    const int bronze = gm->RemainingBronzeChestTime();
    const int gold = gm->RemainingGoldChestTime();
    if ((bronze == 0 && LastFrameBronzeTime != 0) || (gold == 0 && LastFrameGoldTime != 0)) RefreshBoxInfo();
    // Stored after the comparison; stored earlier, the old and new values would be equal and the
    // change would never be seen.
    LastFrameBronzeTime = bronze;
    LastFrameGoldTime = gold;
    if (EndlessChest) EndlessChest->SetCountdown(gm->ReamingBronzeChestTimeStr());
    if (GoldChestItem) GoldChestItem->SetCountdown(gm->ReamingGoldChestTimeStr());
}

// Draws the countdown and, once the sweep is complete, lets CheckEndlessTimes choose the buttons
// and the flag again.
void UI_Endless_Main::CheckSweepTime() {
    if (!mIsNeedSweepTime_ || !mSweepData_) return;
    ShowSweepCountdown();
    if (mSweepData_->GetIsCompleteSweep()) CheckEndlessTimes();
}

void UI_Endless_Main::Update() {
    timeInterval += engine::Time::deltaTime();
    if (timeInterval > 1) {
        // Subtracting 1 instead of clearing keeps the leftover fraction. One frame ticks at most
        // once: 0.2 plus a 2.5 second frame gives 2.7, leaves 1.7, and the next frame ticks again.
        timeInterval -= 1;
        UpdateChestTime();
        CheckSweepTime();
    }
}

// Wires the two sweep buttons and the event that charges a run. The event's payload is the sweep
// type as decimal text.
void UI_Endless_Main::InitSweepBtnListener() {
    if (Btn_Sweep) Btn_Sweep->onClick().AddListener([this] { OnSweep(); });
    if (Btn_Sweep_ClaimReward) Btn_Sweep_ClaimReward->onClick().AddListener([this] { OnClaim(); });
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->RegisterRefreshEvent(
            gameObject(),
            [](const std::string& sweepType) {
                GameManager* gm = LiveGameManager();
                // from_chars leaves the variable untouched when it cannot parse the text, so an
                // empty or non-numeric payload is compared as -1.
                int type = -1;
                std::from_chars(sweepType.data(), sweepType.data() + sweepType.size(), type);
                // Only an endless sweep costs an endless run, and never below none.
                if (!gm || type != static_cast<int>(SweepType::ST_endless)) return;
                if (gm->EndlessRemainingTimes() < 1) {
                    engine::Log::Warning("[ UI_Endless_Main:] an endless sweep started with no run left");
                    return;
                }
                gm->SetEndlessRemainingTimes(gm->EndlessRemainingTimes() - 1);
            },
            RefreshGroups::kRefreshSweepShowUI);
}

// Checks the unlock first, then the runs left, and opens the plane choice for the sweep. No run is
// taken here: the refresh handler above does that when the sweep event arrives, so closing the
// choice costs nothing in this class.
void UI_Endless_Main::OnSweep() {
    GameManager* gm = LiveGameManager();
    if (!gm) return;
    GameRunningData& model = *gm->GetRunningData();
    if (!gm->GetSweepTypeUnlockTag(SweepType::ST_endless)) {
        model.ShowTips(FillFormat(model.GetShowText(kSweepLockedText), std::to_string(kSweepUnlockWave)), true);
        return;
    }
    if (gm->EndlessRemainingTimes() < 1) {
        model.ShowTips(ActivityEntrySequence::kNoTryTip, true, "");
        return;
    }
    if (auto* w = dynamic_cast<UI_Sweep_SelectPlane*>(OpenActivityPopUp(WindowNames::kUI_Sweep_SelectPlane)))
        w->SetSweepType(SweepType::ST_endless, 0);
}

void UI_Endless_Main::OnClaim() {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    if (!model) return;
    // The local shared pointer keeps the record alive after its removal, since the reward call
    // below still reads the plane index from it.
    const auto sweep = model->GetSweepDataByType(SweepType::ST_endless);
    if (sweep && sweep->GetIsCompleteSweep()) {
        // Removed before the rewards are made: a second press pays nothing.
        model->RemoveSweepDataByType(SweepType::ST_endless);
        gm->GetSweepRewardsByType(SweepType::ST_endless, 0, sweep->mUsePlaneIndex == kGoldPlane);
    }
    // Runs even when nothing was claimed, so the buttons match the current state after any press.
    CheckEndlessTimes();
}

// Fills in the player's name, icon, flag, picture and best result. It needs mWaveNumFormatStr, so
// Init calls it after the templates are kept.
void UI_Endless_Main::RefreshSelfInfo() {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    if (!model) return;
    UI_WindowBase::SetShown(Text_Name_Gold, gm->IsShowGoldIcon());
    UI_WindowBase::SetShown(Bg_Avatar_GoldMe, gm->IsShowGoldIcon());
    UI_WindowBase::SetShown(Text_Name_Silver, gm->IsShowSliverIcon());
    UI_WindowBase::SetShown(Bg_Avatar_SilverMe, gm->IsShowSliverIcon());
    UI_WindowBase::SetShown(Text_Name_Normal, gm->IsShowNormalIcon());
    // The social name is used only while that login is active; otherwise the name comes from the
    // running data.
    const bool social = gm->mFbInformation_ && gm->mFbInformation_->islogin();
    const std::string name = social ? gm->mFbInformation_->fbname() : model->PlayerName();
    // The three labels get the same name, so whichever one is visible for the player's icon is
    // right.
    for (const auto* label : {&Text_Name_Gold, &Text_Name_Silver, &Text_Name_Normal}) SetText(*label, name);
    if (Img_Country) {
        // The callback holds its own Ref to the image, not to the window. The load may finish
        // after the window has gone, and the test inside then skips the write.
        const engine::Ref<engine::Image> flag = Img_Country;
        KeyedAssetLoader::GetAssetAsync<engine::Sprite>(FlagSpritePath(GameManager::Country()),
                                                        [flag](engine::Sprite* s) {
                                                            if (flag && s)
                                                                flag->SetSprite(engine::Ref<engine::Sprite>(s));
                                                        });
    }
    // The social picture goes through the top bar's checked download (https, size cap, a name of our own).
    if (AvatarMe) TopMenu::ShowAvatar(AvatarMe.get());
    const int best = gm->EndlessHightestScore();
    // The index counts from zero, so 0 is shown as 1. A negative index or a best score of 0 gives
    // a dash.
    SetText(Text_Rank_Num, mPlayerRankIndex < 0 || best == 0 ? std::string("-")
                           : mPlayerRankIndex > 100          ? std::string("1000+")
                                                             : std::to_string(mPlayerRankIndex + 1));
    // The best score is one number that packs both results; the conversion splits it into the wave
    // and the seconds.
    const auto [wave, seconds] = GameManager::ConvertEndlessScore(best);
    SetText(WaveNum, FillFormat(mWaveNumFormatStr, std::to_string(wave)));
    SetText(WaveTime, GameManager::FormatTimeHMS(seconds));
}

// Prepares the battle data and marks the stage as endless before the bundle check, because that
// check may go on to CheckToBattle through its callback. Nothing is charged yet.
void UI_Endless_Main::StartEndless() {
    GameManager* gm = LiveGameManager();
    if (!gm || mStarting_) return;
    gm->ResetBattleData(false);
    gm->SetCurrentStageEndless();
    CheckStageBundle();
}

// Returns whether the stage's bundles were already present at the call. The way into battle is the
// callback, which does nothing if the window has gone or the download did not succeed.
bool UI_Endless_Main::CheckStageBundle() {
    std::vector<std::string> missing = AssetDelivery::Get().MissingBundlesOfStage(1000);
    // Read before the list is moved into the call below, because a moved-from vector no longer
    // tells what was missing.
    const bool ready = missing.empty();
    UI_Tips_StartGame_Download::OpenOrContinue(1000, std::move(missing),
                                               [hub = engine::Ref<UI_Endless_Main>(this)](bool ok) {
                                                   if (hub && ok) hub->CheckToBattle();
                                               });
    return ready;
}

// Makes the final checks, pays for the run and enters the battle. Both refusals come before any
// spending, so a refused start costs neither a run nor stamina.
void UI_Endless_Main::CheckToBattle() {
    GameManager* gm = LiveGameManager();
    if (!gm || mStarting_) return;
    GameRunningData& model = *gm->GetRunningData();
    if (!ActivityEntrySequence::CheckStamina(*gm, kStaminaCost, this)) return;
    if (gm->EndlessRemainingTimes() < 1) {
        model.ShowTips(ActivityEntrySequence::kNoTryTip, true, "");
        return;
    }
    // Set before the first charge, so a second callback or press returns at the top and cannot pay
    // twice. Nothing in this class clears it again.
    mStarting_ = true;
    gm->SetEndlessRemainingTimes(gm->EndlessRemainingTimes() - 1);
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->InvokeRefreshEvent("Close", RefreshGroups::kShieldAllInput);
    model.ConsumeStorageItem(ItemType::ePower, kStaminaCost, true, "");
    // The save follows the run and stamina charges, so it works on the reduced amounts.
    gm->SaveOtherInfo(gm->mArchiveData_.get(), true, true);
    gm->ResetStageFightingVars();
    // The two tags are set before the battle saves below, so those saves run with the game already
    // marked as in battle.
    gm->mResumeGameTag = false;
    gm->mInBattleTag_ = true;
    gm->SaveBattleDetailData(gm->mArchiveData_.get(), true);
    gm->SaveBattleData(gm->mArchiveData_.get(), true);
    StartCoroutine(WaitToBattle());
    gm->OnlineLink().doConsumeStaminaDot(kStaminaCost);
    NimboSdk::Instance().TrackEvent("start_EndLess", "");
    // Counts the stamina still to be used before the event is sent. From 20, the first start
    // leaves 10 and the second leaves 0 and reports it; at 0 the outer test skips the block, so it
    // is not reported again.
    if (gm->mEveryDayUseStamina_ > 0) {
        gm->mEveryDayUseStamina_ -= kStaminaCost;
        if (gm->mEveryDayUseStamina_ <= 0) NimboSdk::Instance().TrackEvent("use_20energy", "");
    }
    gm->saveDotData(gm->mArchiveData_.get(), true, false);
    // The recall notice uses the regain formula: (max - s - 1) x r + (r - e).
    if (model.mStamina() < model.mMaxStamina_()) gm->DoStaminaRecallNotice();
}

// Waits one second, then switches the game state to ready. The manager is looked up after the wait
// because it may have gone in the meantime.
engine::Routine UI_Endless_Main::WaitToBattle() {
    co_await engine::WaitForSeconds(1.0);
    GameManager* gm = LiveGameManager();
    if (!gm) co_return;
    gm->SetmGameState_(GameManager::GameState::eReadyPlay);
    gm->mRevive_ = 0;
    gm->ShowCurtain(false);
}

// Opens the purchase popup and recounts the runs when it is destroyed, whether or not something
// was bought.
void UI_Endless_Main::BuyEndlessTimes() {
    auto* w = dynamic_cast<UI_Activity_BuyPlayTime*>(OpenActivityPopUp(WindowNames::kUI_Activity_BuyPlayTime));
    if (!w) return;
    w->InitByEndless(kTriesPrice);
    const engine::Ref<UI_Endless_Main> hub(this);
    // A callback already set on the popup is kept and called first; assigning over it would lose
    // it.
    auto previous = std::move(w->OnDestroyCallBack);
    w->OnDestroyCallBack = [hub, previous] {
        if (previous) previous();
        if (hub) hub->CheckEndlessTimes();
    };
}

void UI_Endless_Main::Exit() {
    GameManager* gm = LiveGameManager();
    // Clicks are refused before the removal starts, so a second press cannot run the exit again
    // while the window is still there.
    if (gm) RefuseClicksUntilDestroyed();
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->RemoveWindowByObj(gameObject(), true);
    AdvertisementHelper::ShowInterEndlessMode();
}

// Undoes what Init did: the main menu returns and the refresh events go, since their handlers
// capture this window. The generated base cleans up last.
void UI_Endless_Main::OnDestroy() {
    if (GameManager* gm = LiveGameManager()) gm->ShowOrHideMainMenu(true);
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->UnRegisterRefreshEvent(gameObject());
    UI_Endless_Main_Generated::OnDestroy();
}

}  // namespace game
