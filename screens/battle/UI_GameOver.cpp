/*
 * Books a finished battle in one pass and then hands over to the coroutine that animates the
 * result. Init fetches the controller and the model, and each later step reads fields that earlier
 * ones filled: InitUI sets the gold, maxWave and the experience figures, the grant methods fill
 * the item and equipment lists, and MakeIcons turns those into icons. The save comes after the
 * grants and before the battle data is reset. ExitAndBackToMainMenu removes the window, and
 * OnDestroy gives back the pause, the pooled icons and the event registrations.
 */
#include "screens/battle/UI_GameOver.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "controller/links/IOnlineLink.h"
#include "controller/links/ISaveLink.h"
#include "framework/Format.h"
#include "framework/sdk/AdvertisementHelper.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/ItemData.h"
#include "model/items/ItemEnums.h"
#include "model/items/StageSkill.h"
#include "model/records/StageData.h"
#include "platform/engine/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "screens/ScreenControls.h"
#include "screens/battle/ActivityNames.h"
#include "ui/ClickRefusal.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"
#include "ui/widgets/WidgetSupport.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace game {

namespace {

using Mode = GameManager::GameModeType;

constexpr int kGoldRow = 4;
constexpr int kGuidanceRewardRow = 7;
constexpr int kWorldBossCoinRow = 23;
constexpr int kEndlessTitleText = 80;
constexpr int kFirstPlayTitleText = 43;

// Decides which gold events InitUI sends. It is separate from the controller's IsNormalModeType,
// which guards the teaching, new-best and first-play logic.
bool IsNormalMode(Mode m) {
    return m == Mode::eNormalMode || m == Mode::eDefendMode || m == Mode::eBossMode;
}

void Track(const std::string& event, int value) {
    NimboSdk::Instance().TrackEvent(event, "value," + std::to_string(value));
}

}  // namespace

// Needs curStageData, so the answer is false until Init has read the stage. InitUI relies on it to
// leave boss gold unraised, and InitGettedItems to pay that gold out as boss coins.
bool UI_GameOver::IsWorldBossStage() const {
    return gm_->mGameModeType_ == Mode::eActivityMode && curStageData &&
           curStageData->mActivityType_ == GameManager::ActivityType::eWorldBoss;
}

// InitGettedItems sets mEveryDayFirstPlayStage_ as its last act, so the answer can change during
// the opening. mShowDouble_ keeps the earlier answer for the reveal.
bool UI_GameOver::IsDayFirstPlay() const {
    const Mode m = gm_->mGameModeType_;
    return m != Mode::eActivityMode && m != Mode::eFirstPlayMode && !gm_->mEveryDayFirstPlayStage_;
}

void UI_GameOver::Init() {
    gm_ = LiveGameManager();
    model_ = gm_ ? gm_->GetRunningData() : nullptr;
    // Without both objects the window does nothing further: no listener is added, nothing is
    // granted and no coroutine starts. gm_ may then be null, which is why ExitAndBackToMainMenu
    // and OnDestroy test it again.
    if (!gm_ || !model_) {
        engine::Log::Error("[ UI_GameOver:] no game controller; the results cannot be booked");
        return;
    }
    GameManager::ResetSoundPitch();
    if (auto* canvas = gameObject()->GetComponent<engine::Canvas>(); canvas && canvas->sortingOrder() > 98) {
        canvas->SetSortingOrder(1);
        UI_Manager::ResetWindowsSortingOder(0);
    }
    gm_->mNeedShowPauseUIWhenLoseFocus_ = false;
    // The battle stays paused while the window exists; OnDestroy makes the matching call with
    // false.
    gm_->PauseGame(true, 0.01f, engine::Ease::Unset);

    RefreshMovieTicket();
    RefreshVideoAdShow();
    if (UI_Manager* ui = UI_Manager::GetInstance()) {
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string&) { RefreshMovieTicket(); }, RefreshGroups::kRefreshMovieTicket);
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string&) { RefreshVideoAdShow(); }, RefreshGroups::kRefreshShow_AD);
    }
    if (Btn_Ok)
        Btn_Ok->onClick().AddListener([this] {
            // The button goes dead at the first press. mIsExit in ExitAndBackToMainMenu covers the
            // back key and the shortcuts as well, so leaving runs once whichever input comes
            // first.
            Btn_Ok->SetInteractable(false);
            ClickRefusal::Refuse();
            ExitAndBackToMainMenu();
        });
    using Op = GameManager::BackMainMenuUpgradeOp;
    // The target is stored before leaving, since the exit removes this window. Each button
    // listener below keeps its own copy of this lambda.
    const auto shortcut = [this](Op op) {
        gm_->BackMainMenuIndex = op;
        ExitAndBackToMainMenu();
    };
    if (Btn_PlaneUpgrade) Btn_PlaneUpgrade->onClick().AddListener([shortcut] { shortcut(Op::eUpgradePlane); });
    if (Btn_TalentUpgrade) Btn_TalentUpgrade->onClick().AddListener([shortcut] { shortcut(Op::eUpgradeTanlent); });
    if (Btn_EquipUpgrade) Btn_EquipUpgrade->onClick().AddListener([shortcut] { shortcut(Op::eUpgradeEquip); });
    if (Btn_Video) Btn_Video->onClick().AddListener([this] { OnVideo(); });
    if (Btn_VideoTicket) Btn_VideoTicket->onClick().AddListener([this] { OnVideoTicket(); });
    // These three stay hidden during the reveal. ShowEffect shows Btn_Ok in its last step, and
    // MovieTicketAboutLogic decides there about the video button.
    UI_WindowBase::SetShown(Btn_Ok, false);
    UI_WindowBase::SetShown(Btn_Video, false);
    UI_WindowBase::SetShown(Btn_VideoTicket, false);
    if (Panel_CanTap) Panel_CanTap->onClick().AddListener([this] { mIsSkipStatAnim = true; });
    // The back key is tied to the visible Ok button, so it has no effect until the reveal has
    // reached its last step.
    RegisterBackKey([this] {
        if (Btn_Ok && Btn_Ok->gameObject()->activeInHierarchy()) ExitAndBackToMainMenu();
    });
    UI_WindowBase::SetShown(UpgradeControl, false);
    UI_WindowBase::SetShown(Btn_PlaneUpgrade, true);
    UI_WindowBase::SetShown(Btn_TalentUpgrade, true);
    UI_WindowBase::SetShown(Btn_EquipUpgrade, true);

    model_->StatisticsKillCount();
    // Must come before InitUI: the stage feeds the world-boss test, the title, the experience and
    // the wave comparisons. It may be null, and the methods below check for that.
    curStageData = model_->GetCurrentStageData();
    InitUI();
    NewTeachingRelated();
    InitGettedItems();
    // The reveal shows the crystals turning into gold near its end; the gold is granted here with the rest, so
    // the save below holds it and a window closed mid-reveal loses nothing.
    ExchangeExpForGold();
    MakeIcons();

    // Snapshots of the stored progress and the timed gold value, taken before
    // BeforeBackMainMenuCallback. IsNewBest compares the battle with the first two, and the reveal
    // prints the gold value from before and after that call.
    mTempSaveAchieveStage_ = model_->mAchieveStage_;
    mTempSaveAchieveWave_ = model_->mAchieveWave_;
    mBeforeTimeRewardV_ = model_->GetTimeCollecGoldVal();
    gm_->BeforeBackMainMenuCallback();
    if (gm_->IsNormalModeType()) isNewPass = gm_->IsUnluckStage;
    // A purchase's harder difficulty lasts one stage; the settings are stored too, or the next start would load
    // it again.
    if (gm_->IsPayChangeDifficultGameMode()) {
        gm_->mIsPayChangeDifficulty_ = false;
        gm_->SaveSection("SaveSettingInfo", gm_->mArchiveData_.get(), true, false);
    }
    mAfterTimeRewardV_ = model_->GetTimeCollecGoldVal();
    ModeBookkeeping();

    // Every grant and record first, then the full save, and only then the interrupted battle is dropped: its
    // direct write carries the rewards to storage in the same file.
    gm_->Sync();
    gm_->UpLoadUserData(false);
    gm_->ResetBattleData(true);
    // Written to the file now, not at the next pause or quit: a crash on the way back must not lose the rewards.
    gm_->SaveLink().SaveBattleResume();
    // Started last because it reads the lists, icons and before-and-after figures filled above.
    StartCoroutine(ShowEffect(this));
}

// Derives the figures the later steps share, so it must run before them: the battle gold is
// replaced by the raised amount, maxWave is set, and the rank values are captured for the
// count-up.
void UI_GameOver::InitUI() {
    const Mode mode = gm_->mGameModeType_;
    const int g = model_->GetPlayerGoldInBattleScene();
    // The skill value is a percentage added to the player's rate, and the product is rounded up.
    // With a rate of 1.0, a skill of 25 and 101 gold, 1.25 times 101 is 126.25, which becomes 127,
    // and the day's first play doubles it to 254. World boss gold skips all of this.
    int gold = g;
    if (!IsWorldBossStage()) {
        const auto skill = model_->GetGettedStageSkillByType(StageSkillType::ePlane_CollectGold);
        const float v = skill ? static_cast<float>(skill->mValue_()) : 0.0f;
        const float r = model_->GetPlayerNormalLevelGoldRiseValue();
        gold = static_cast<int>(std::ceil((v * 0.01f + r) * static_cast<float>(g)));
        if (IsDayFirstPlay()) gold *= 2;
    }
    model_->SetmGoldInBattle_(gold);

    if (Text_TMP_Stage) {
        if (mode == Mode::eEndlessMode) {
            Text_TMP_Stage->SetText(model_->GetShowText(kEndlessTitleText));
        } else if (mode == Mode::eFirstPlayMode) {
            Text_TMP_Stage->SetText(model_->GetShowText(kFirstPlayTitleText));
        } else if (mode != Mode::eActivityMode && curStageData) {
            // The label's own text is the pattern, and the sort id is shown one higher, so sort id
            // 4 reads as 5.
            Text_TMP_Stage->SetText(Format(Text_TMP_Stage->text(), curStageData->mSortId_ + 1));
        }
    }
    if (mode == Mode::eActivityMode) {
        // The server's title of the running activity, else the activity table's name.
        const int ids[] = {gm_->mActivityModeType_};
        const std::string title =
            ActivityShownName(static_cast<std::uint32_t>(gm_->mActivityModeType_), FindActivity(*model_, ids));
        if (Text_TMP_Stage) Text_TMP_Stage->SetText(title);
        if (Text_TMP_FailedActivityName) Text_TMP_FailedActivityName->SetText(title);
    }
    if (Text_TMP_WaveNum) Text_TMP_WaveNum->SetText("0");

    // Waves passed: the counter stands two ahead of the waves cleared, and a battle that ends in its first wave
    // has passed none.
    maxWave = std::max(0, gm_->mCurrentWave_ - 2);
    // A base amount plus a share per cleared wave: base 100, 10 per wave and 20 waves give 300.
    // Without stage data the gain is 0.
    willGetExp = curStageData ? curStageData->mBaseExp_ + maxWave * curStageData->mWaveExp_ : 0;
    // Read before AddRankExp changes the model, because the reveal counts up from the old values.
    // rankLevel is the shown number, one above the model's rank, while GetRankUpgradeExp takes the
    // model's own number.
    curExp = model_->mRankExp_;
    rankLevel = model_->mRankLevel_ + 1;
    rankExp = model_->GetRankUpgradeExp(model_->mRankLevel_);
    model_->AddRankExp(willGetExp);
    if (Text_TMP_Level) Text_TMP_Level->SetText(std::to_string(rankLevel));
    UI_WindowBase::SetShown(Text_TMP_LevelExp, false);
    if (LevelExp_FillArea) LevelExp_FillArea->SetValue(rankExp > 0 ? static_cast<float>(curExp) / rankExp : 0.0f);
    UI_WindowBase::SetShown(TimeReward_Upgrade, false);
    UI_WindowBase::SetShown(Talent_UpgradeValue, false);
    UI_WindowBase::SetShown(Text_BeatPlayer, false);

    // The balance itself changes in InitGettedItems; the calls below pass the amount on under
    // names that depend on the mode, and a battle without gold passes nothing.
    if (gold <= 0) return;
    if (IsNormalMode(mode)) {
        Track("general_level_coins", gold);
        if (curStageData && curStageData->mStageDf_ == GameManager::StageDifficulty::eHard)
            Track("hawkmode_coins", gold);
        gm_->GoodsChangeByTypeDoDot(static_cast<int>(ItemType::eGold), "local_norml_game_over", gold, true);
    } else if (mode == Mode::eActivityMode) {
        Track("limited_level_coins", gold);
        if (curStageData && curStageData->mActivityType_ == GameManager::ActivityType::eBossRush)
            Track("bossrush_coins", gold);
        gm_->GoodsChangeByTypeDoDot(static_cast<int>(ItemType::eGold), "local_activity_game_over", gold, true);
    } else if (mode == Mode::eEndlessMode) {
        Track("endless_coins", gold);
    }
}

// Opens features by progress, each behind its own tag so that it happens once. It uses the maxWave
// set in InitUI, and one save at the end covers whichever tags changed.
void UI_GameOver::NewTeachingRelated() {
    if (!gm_->IsNormalModeType()) return;
    bool changed = false;
    if (!gm_->mPlaySecondTimesGame_) {
        gm_->mPlaySecondTimesGame_ = true;
        changed = true;
    }
    // With no stage the id is -1, which fails both progress checks below.
    const int sortId = curStageData ? curStageData->mSortId_ : -1;
    if (!gm_->mEquipMenuOpenTag_ && sortId > 0) {
        gm_->mEquipMenuOpenTag_ = true;
        if (auto reward = model_->CreateBaseItem(ItemTable::kItem, kGuidanceRewardRow, 1, 0, 0))
            model_->AddBaseItemToStorage(reward, true, "");
        gm_->mIsNeedSyncGoods_ = true;
        NimboSdk::Instance().TrackEvent("First_Level20", "teach,Lead1_0_20");
        changed = true;
    }
    // Needs sort id 1 with at least 30 waves cleared; 29 are not enough.
    if (!gm_->mIsCanOpenIllegalWarZoneTag_ && sortId == 1 && maxWave > 29) {
        gm_->mIsCanOpenIllegalWarZoneTag_ = true;
        gm_->mEquipComposeDropTag_ = true;
        changed = true;
    }
    if (changed) gm_->SaveOtherInfo(gm_->mArchiveData_.get(), true, false);
}

// Pays out the battle and lists what was paid in mGettedItems_ and mGettedEquipments_, which
// MakeIcons later turns into icons. The gold is the amount InitUI stored.
void UI_GameOver::InitGettedItems() {
    mGettedItems_.clear();
    mGettedEquipments_.clear();
    mShowDouble_ = IsDayFirstPlay() && gm_->IsNormalModeType();
    const int gold = model_->mGoldInBattle_();
    if (gold > 0) {
        if (IsWorldBossStage()) {
            if (auto coins = model_->CreateBaseItem(ItemTable::kItem, kWorldBossCoinRow, std::max(1, gold), 0, 0)) {
                mGettedItems_.push_back(coins);
                model_->AddBaseItemToStorage(coins, true, "");
                gm_->GoodsChangeByTypeDoDot(static_cast<int>(ItemType::eWorldBossCoin), "worldBoss_gameOver",
                                            coins->mCount_(), false);
            }
        } else {
            // On the day's first play the icon shows the gold before the doubling; the player gets it all.
            const int shown = IsDayFirstPlay() ? gold / 2 : gold;
            // This item is made for its icon and is not put into storage; the next call adds the
            // full amount to the balance. For 254 doubled gold the icon reads 127, and as the
            // doubling made the amount even, halving loses nothing.
            if (auto item = model_->CreateBaseItem(ItemTable::kItem, kGoldRow, shown, 0, 0))
                mGettedItems_.push_back(item);
            model_->ChangeGoldOrDiamondWithEventName(ItemType::eGold, gold, true, "");
        }
    }
    GrantStageGoods();
    GrantBattleDrops();
    StoreBattleChests();
    if (!mGettedEquipments_.empty()) {
        gm_->doEquipmentChangeDot(true, "game_over", mGettedEquipments_);
        gm_->mIsNeedSyncEquipments_ = true;
    }
    // The flag is set after the opening's other uses of IsDayFirstPlay; set earlier, it would
    // switch off the doubling and the halved icon.
    if (IsDayFirstPlay() && gm_->IsNormalModeType()) {
        gm_->mEveryDayFirstPlayStage_ = true;
        gm_->SaveOtherInfo(gm_->mArchiveData_.get(), true, false);
    }
}

// Only honor-road stages cleared to the last wave get past the first line. Entries of the
// random-material type stand for a draw, so they are replaced by the items GetRandomList returns
// before anything is granted.
void UI_GameOver::GrantStageGoods() {
    if (gm_->mGameModeType_ != Mode::eHonorRoadMode || !curStageData || maxWave != curStageData->mWaveCount_) return;
    std::vector<std::shared_ptr<BaseItemData>> goods;
    for (const auto& entry : curStageData->mOverGoodsList_) {
        if (!entry) continue;
        if (entry->mItemType_() == ItemType::eRandMaterial) {
            for (const auto& drawn : entry->GetRandomList())
                if (drawn) goods.push_back(drawn);
        } else {
            goods.push_back(entry);
        }
    }
    for (const auto& good : goods) {
        mGettedItems_.push_back(good);
        const auto* item = dynamic_cast<const ItemData*>(good.get());
        // Diamonds go to the currency balance, so they skip the storage and report calls below.
        if (item && item->mItemType_() == ItemType::eDiamond) {
            model_->ChangeGoldOrDiamondWithEventName(ItemType::eDiamond, good->mCount_(), false, "gem_HonorRoad");
            continue;
        }
        model_->AddBaseItemToStorage(good, true, "");
        gm_->GoodsChangeByTypeDoDot(good->mDataIndex_, "gameOver_Get", good->mCount_(), false);
    }
}

void UI_GameOver::GrantBattleDrops() {
    bool anyItem = false;
    for (const auto& [key, drop] : model_->GetDroppedItemInBattleScene()) {
        if (!drop) continue;
        if (drop->mBaseItemType_ == BaseItemType::eEquipment) {
            // Each unit becomes a separate piece with count 1, so a drop of 3 gives three pieces
            // and three icons, while ordinary items below stay one stack. A piece that cannot be
            // created is left out.
            for (int i = 0; i < drop->mCount_(); ++i) {
                auto piece = std::dynamic_pointer_cast<BaseEquipmentData>(
                    model_->CreateBaseItem(drop->mDataTypeIndex_, drop->mDataIndex_, 1, 0, 0));
                if (!piece) continue;
                mGettedEquipments_.push_back(piece);
                model_->AddBaseItemToStorage(piece, true, "");
            }
        } else if (drop->mBaseItemType_ == BaseItemType::eItem) {
            anyItem = true;
            mGettedItems_.push_back(drop);
            model_->AddBaseItemToStorage(drop, true, "");
            gm_->GoodsChangeByTypeDoDot(drop->mDataIndex_, "gameOver_drop", drop->mCount_(), false);
            if (drop->mDataIndex_ == static_cast<int>(ItemType::eChristmasStocking) && drop->mCount_() >= 1) {
                const std::string value = "value," + std::to_string(drop->mCount_());
                NimboSdk::Instance().TrackEvent("ChristmasLevel", value);
                // The checks run in order: sort id 0 wins over the mode, so a boss battle there
                // reports Christmas_Novice. Modes outside the list send just the first event.
                const Mode mode = gm_->mGameModeType_;
                const char* second = curStageData && curStageData->mSortId_ == 0 ? "Christmas_Novice"
                                     : mode == Mode::eBossMode                   ? "Christmas_BOSS"
                                     : mode == Mode::eDefendMode                 ? "Christmas_defense"
                                     : mode == Mode::eNormalMode                 ? "Christmas_usual"
                                                                                 : nullptr;
                if (second) NimboSdk::Instance().TrackEvent(second, value);
            }
        }
    }
    if (anyItem) gm_->mIsNeedSyncGoods_ = true;
}

void UI_GameOver::StoreBattleChests() {
    model_->StoreBattleTimeLimitBoxes();
}

void UI_GameOver::ExchangeExpForGold() {
    const int crystals = model_->mExpInBattle_();
    if (crystals <= 0) return;
    // The stage's own rate comes first. If it is below 1, the best achieved stage supplies the
    // rate, with 50 when that one is below 1 too and 10 when there is no such stage. For example,
    // 12 crystals at a rate of 50 become 600 gold.
    int ratio = curStageData ? curStageData->mExpGemExchangeGoldRatio : 0;
    if (ratio < 1) {
        const StageData* best = model_->GetAchievedMaxStageData();
        ratio = !best ? 10 : best->mExpGemExchangeGoldRatio >= 1 ? best->mExpGemExchangeGoldRatio : 50;
    }
    mCrystals_ = crystals;
    mExchangedGold_ = crystals * ratio;
    model_->ChangeGoldOrDiamondWithEventName(ItemType::eGold, mExchangedGold_, true, "");
    gm_->GoodsChangeByTypeDoDot(static_cast<int>(ItemType::eGold), "gameOver_expToCoin", mExchangedGold_, false);
    // Zeroing the crystals makes a second call return at the top, so they are not paid twice;
    // mCrystals_ keeps the amount for the icon.
    model_->SetmExpInBattle_(0);
}

// Relies on maxWave, so it runs after InitUI. A passed stage resets the failure count and returns
// early; only an unpassed one reaches the last-level record at the end.
void UI_GameOver::ModeBookkeeping() {
    const Mode mode = gm_->mGameModeType_;
    const int waveCount = curStageData ? curStageData->mWaveCount_ : 0;
    if (mode == Mode::eHonorRoadMode) gm_->IsNeedShowMainHonorRoadUI = true;
    if (mode == Mode::eEndlessMode) {
        gm_->IsNeedShowMainEndlessUI = true;
        if (maxWave >= 5) {
            gm_->mEndlessMaxWave_ = std::max(gm_->mEndlessMaxWave_, maxWave);
            gm_->AddSweepTypeUnlockTag(SweepType::ST_endless);
        }
    }
    if (mode == Mode::eActivityMode) {
        gm_->IsNeedShowActvityPage = true;
        if (curStageData && maxWave == waveCount) {
            // A full clear opens the sweep of the annihilation, chase and boss-rush activities only.
            const SweepType tag = SweepTypeOfActivity(static_cast<std::uint32_t>(gm_->mActivityModeType_));
            if (tag != SweepType::ST_none && tag != SweepType::ST_illegalZone) gm_->AddSweepTypeUnlockTag(tag);
        }
    }
    // A cleared illegal-zone level opens the next one; granted here with the rest, before the reveal shows it.
    const bool scrollMap = curStageData && curStageData->mStageType_ == GameManager::StageType::eScrollMap;
    // The level index is compared with the number already opened, so replays change nothing: index
    // 2 with a count of 2 raises it to 3, and clearing index 1 afterwards leaves it at 3.
    if (scrollMap && gm_->IsLevelComplete() && gm_->mIllegalZoneArchivedCount_ <= gm_->GetIllegalLevelIndex())
        ++gm_->mIllegalZoneArchivedCount_;
    const bool countsFailures = mode != Mode::eActivityMode && mode != Mode::eFirstPlayMode;
    if (curStageData && maxWave >= waveCount) {
        gm_->OnlineLink().doFirstPassStageDoDotLogic();
        if (countsFailures) {
            gm_->mPassStageFailTimes_ = 0;
            gm_->SaveOtherInfo(gm_->mArchiveData_.get(), true, false);
        }
        return;
    }
    if (!countsFailures) return;
    if (gm_->mPassStageFailTimes_ != -1) {
        // Failures cycle through 1, 2, 3 and back to 1, while -1 is left as it is. The wave stored
        // below is the first one not cleared, so 7 cleared waves give 8.
        gm_->mPassStageFailTimes_ = gm_->mPassStageFailTimes_ < 3 ? gm_->mPassStageFailTimes_ + 1 : 1;
        gm_->SaveOtherInfo(gm_->mArchiveData_.get(), true, false);
    }
    gm_->mLastLevel_ = gm_->mCurrentStageIndex_;
    gm_->mLastWave_ = maxWave + 1;
    gm_->saveDotData(gm_->mArchiveData_.get(), true, false);
}

bool UI_GameOver::IsNewBest() const {
    if (!gm_ || !gm_->IsNormalModeType() || !curStageData) return false;
    // Compares with the snapshots from Init, so later progress updates in the model do not affect
    // the answer. Equal waves do not count: with stage 3 and wave 12 stored, 15 waves on stage 3
    // is a new best and 12 is not.
    return curStageData->mSortId_ >= mTempSaveAchieveStage_ && mTempSaveAchieveWave_ < maxWave;
}

void UI_GameOver::ExitAndBackToMainMenu() {
    if (mIsExit || !gm_) return;
    // Set before the window is removed, so a second call on the way out returns at once.
    mIsExit = true;
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->RemoveWindowByName(WidgetSupport::kPopUp, WindowNames::kUI_GameOver, true);
    gm_->SetmGameState_(GameManager::GameState::eEndPlay);
    gm_->ShowCurtain(false);
    AdvertisementHelper::ShowInterLevelEnd();
}

void UI_GameOver::OnDestroy() {
    engine::Tweens::SetTimeScale(1);
    Unsubscribe();
    if (UI_Manager::IsInstantiated()) UI_Manager::GetInstance()->UnRegisterRefreshEvent(gameObject());
    if (mWaveBgParticle) engine::Object::Destroy(mWaveBgParticle.get());
    // The icons came from a pool in MakeIcons, so they are handed back before the window goes.
    for (auto& icon : mEquipList)
        if (icon) icon->PoolStore();
    for (auto& icon : mItemList)
        if (icon) icon->PoolStore();
    mEquipList.clear();
    mItemList.clear();
    // A different controller, or none, may be live by now; the pause is lifted and the records are
    // sent only if it is still the one this window opened with.
    if (gm_ && LiveGameManager() == gm_) gm_->PauseGame(false, 0.01f, engine::Ease::Unset);
    LeaveBackKeyNow();  // before the records, which the base's own leaving would follow
    if (gm_ && LiveGameManager() == gm_) SettlementRecords();
    UI_GameOver_Generated::OnDestroy();
}

void UI_GameOver::SettlementRecords() {
    if (gm_->mFirstPlayTag_) {
        NimboSdk::Instance().TrackEvent("start_map", "");
        return;
    }
    if (!gm_->IsNormalModeType()) return;
    struct Record {
        int stage, wave;
        const char* event;
    };
    static constexpr Record kRecords[] = {{1, 20, "FirstTime27_1_SettlementPage"},
                                          {2, 50, "FirstTime96_2_ClickSettlement"},
                                          {3, 30, "FirstTime124_3_ClickSettlement"},
                                          {4, 20, "FirstTime147_4_ClickSettlement"}};
    // A record needs an exact match of stage index and waves: stage 1 needs a counter of 22, which
    // is 20 cleared waves, and 21 cleared waves send nothing.
    const int wave = gm_->mCurrentWave_ - 2;
    for (const Record& r : kRecords)
        if (r.stage == gm_->mCurrentStageIndex_ && r.wave == wave) gm_->DoFirstTimeDotLogic(r.event);
}

void UI_GameOver::Reflect(engine::TypeBuilder<UI_GameOver>& t) {
    t.Base<UI_WindowBase>();
}

ENGINE_REGISTER_TYPE(UI_GameOver);

}  // namespace game
