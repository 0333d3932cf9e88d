// The expedition: the map of 44 nodes and its generation, passing a node, the end of an expedition battle, the
// reset of a new expedition period and the server's copy of the expedition state.
#include "controller/GameManager.h"
#include "controller/links/IBattleFlowHooks.h"
#include "framework/data/GameDataContainer.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/items/ExtraSkill.h"
#include "model/items/StageSkill.h"
#include "model/items/TableLinks.h"
#include "model/records/StageData.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "protocol/Plane.pb.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

namespace game {

namespace {

using Event = ExpeditionEventType;
// Builds a five-column node map for the expedition, moves the player across it and carries the
// result of each expedition battle back into it. Row 9 of the middle column is the start and row 0
// the boss, so progress runs toward lower rows. A won battle leads from ExpeditionBattleOverDeal
// through DoPassLevelLogicByExpeditionMode to PassExpeditionNode, which moves the current mark,
// opens the next nodes and saves. The map list is shared state: it is drawn only while empty, so a
// reset has to clear it before a new one can appear.
constexpr std::array<int, 5> kColumnHeights{8, 9, 10, 9, 8};
constexpr int kColumns = 5;
constexpr int kMiddle = 2;
constexpr int kStartRow = 9;
// Splits the rows into two bands for the special nodes: rows 0 to 3 lie near the boss, rows 4 and
// up near the start.
constexpr int kLowerBandTop = 3;
constexpr int kUpperBandBottom = 4;
constexpr int kExpeditionActivityId = 8;
constexpr int kDifficulties = 3;

bool IsStart(int col, int row) {
    return col == kMiddle && row == kStartRow;
}

bool IsBoss(int col, int row) {
    return col == kMiddle && row == 0;
}

}  // namespace

// Draws a new map only when there is none, so a second call keeps the nodes and their progress.
// One boss, two random nodes, one merchant and five placed nodes take 9 of the 44 places; the
// other 35, the start among them, keep the kind a new node has.
void GameManager::CreateExpeditionModeDataArrayByRule() {
    if (!mExpeditionModeDataArrayList_.empty()) return;
    auto& map = mExpeditionModeDataArrayList_;
    for (int c = 0; c < kColumns; ++c) {
        std::vector<ExpeditionNode>& column = map.emplace_back();
        for (int r = 0; r < kColumnHeights[static_cast<std::size_t>(c)]; ++r) {
            auto node = std::make_shared<ExpeditionModeData>();
            node->mRow = r;
            node->mCol = c;
            column.push_back(std::move(node));
        }
    }
    // The start is opened and made current by hand, since other nodes are opened only by passing a
    // neighbour.
    ExpeditionModeData& start = *map[kMiddle][kStartRow];
    start.mIsUnlock_ = true;
    start.mIsNow_ = true;
    map[kMiddle][0]->mExpeditionEventType_ = Event::eBossBattle;
    // The draws below are inclusive ranges.
    map[0][static_cast<std::size_t>(engine::Random::Range(0, 8))]->mExpeditionEventType_ = Event::eRandom;
    // Range leaves out its upper bound for whole numbers, so Range(0, 8) gives 0 to 7, which are
    // just the rows of the eight-high outer columns.
    map[4][static_cast<std::size_t>(engine::Random::Range(0, 8))]->mExpeditionEventType_ = Event::eRandom;
    // These three places are the only nodes whose passing opens the boss at column 2, row 0: (1,
    // 0) and (3, 0) from the sides, (2, 1) from above. The merchant therefore stands on one of the
    // last steps before the boss.
    static constexpr std::array<std::pair<int, int>, 3> kMerchantPlaces{{{1, 0}, {2, 1}, {3, 0}}};
    const auto [mc, mr] = kMerchantPlaces[static_cast<std::size_t>(engine::Random::Range(0, 3))];
    map[static_cast<std::size_t>(mc)][static_cast<std::size_t>(mr)]->mExpeditionEventType_ = Event::eBusinessman;
    const auto place = [&map](Event type, bool upper) {
        for (;;) {
            const int c = engine::Random::Range(0, kColumns);
            const int height = kColumnHeights[static_cast<std::size_t>(c)];
            // The column is drawn first because the upper band ends at its height: column 0 gives
            // rows 4 to 7, column 2 rows 4 to 9.
            const int r =
                upper ? engine::Random::Range(kUpperBandBottom, height) : engine::Random::Range(0, kLowerBandTop + 1);
            ExpeditionModeData& node = *map[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)];
            // Draws again until a free node comes up, so earlier special nodes are not
            // overwritten. This relies on a new node being eNormalBattle; with another default the
            // loop would not end.
            if (IsBoss(c, r) || IsStart(c, r) || node.mExpeditionEventType_ != Event::eNormalBattle) continue;
            node.mExpeditionEventType_ = type;
            return;
        }
    };
    for (const Event e : {Event::eAngel, Event::eDemon, Event::eEliteBattle}) place(e, false);
    for (const Event e : {Event::eAngel, Event::eDemon}) place(e, true);
}

// Hands out the map's own shared node, so changes through it change the map. For a place outside,
// or while the map is empty, it gives a detached node instead of null: callers may write to it
// without a check, and the write is lost with it.
GameManager::ExpeditionNode GameManager::GetExpeditionDataByPos(int col, int row) {
    if (col >= 0 && col < static_cast<int>(mExpeditionModeDataArrayList_.size())) {
        const auto& column = mExpeditionModeDataArrayList_[static_cast<std::size_t>(col)];
        if (row >= 0 && row < static_cast<int>(column.size())) return column[static_cast<std::size_t>(row)];
    }
    return std::make_shared<ExpeditionModeData>();
}

// Clears the open and current marks but leaves mIsPass_, so the path already walked stays
// recorded.
void GameManager::ResetAllExpeditionData() {
    for (auto& column : mExpeditionModeDataArrayList_) {
        for (const ExpeditionNode& node : column) {
            node->mIsUnlock_ = false;
            node->mIsNow_ = false;
        }
    }
}

// Makes the node the single current one and opens its successors. The reset must come first, or it
// would wipe the marks set here. Each step lowers the row or moves toward the middle, so a passed
// node is not opened again. Passing (1, 5), for example, opens (0, 4), (1, 4) and (2, 5).
void GameManager::PassExpeditionNode(ExpeditionModeData& node) {
    const int r = node.mRow;
    const int c = node.mCol;
    ResetAllExpeditionData();
    node.mIsPass_ = true;
    node.mIsNow_ = true;
    // Each passed node opens its neighbours below and toward the middle; outside the map a node is a fresh one.
    const auto unlock = [this](int col, int row) { GetExpeditionDataByPos(col, row)->mIsUnlock_ = true; };
    // Row 0 has nothing beyond it; from there only the sideways step toward the middle remains,
    // and passing the boss opens nothing.
    const bool below = r >= 1;
    switch (c) {
        case 0:
            if (below) unlock(0, r - 1);
            unlock(1, r);
            break;
        case 1:
            if (below) {
                unlock(0, r - 1);
                unlock(1, r - 1);
            }
            unlock(2, r);
            break;
        case 2:
            if (below) {
                unlock(1, r - 1);
                unlock(2, r - 1);
                unlock(3, r - 1);
            }
            break;
        case 3:
            unlock(2, r);
            if (below) {
                unlock(3, r - 1);
                unlock(4, r - 1);
            }
            break;
        case 4:
            unlock(3, r);
            if (below) unlock(4, r - 1);
            break;
        default:
            break;
    }
    SaveExpeditionModeData(mArchiveData_.get(), true, false);
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->InvokeRefreshEvent("", RefreshGroups::kExpeditionModeRefreshUI);
}

void GameManager::DoPassLevelLogicByExpeditionMode() {
    // Without a chosen node there is no place to pass, and the map stays as it is.
    if (!mCurrentExpeditionModeData_) return;
    // The map's own node at that place (the chosen one is the map's unless the map was made anew since).
    ExpeditionNode node = GetExpeditionDataByPos(mCurrentExpeditionModeData_->mCol, mCurrentExpeditionModeData_->mRow);
    PassExpeditionNode(*node);
}

// Keeps one skill object per type and raises its level on repeats, while the index list takes an
// entry for each gain: a type gained three times is created once, levelled twice and listed three
// times.
void GameManager::AddSkillToPlayerWithOutGameScene(int type) {
    // The index operator inserts an empty entry for a new type. That is why a failed creation has
    // to erase it again, or a null skill would stay in the dictionary.
    auto& held = ExpeditionAllGetSkillDic_[type];
    if (held) {
        held->LevelUp();
    } else {
        held = std::dynamic_pointer_cast<StageSkill>(mRunningData_->CreateBaseItem(15, type, 1, 1, 0));
        if (!held) {
            ExpeditionAllGetSkillDic_.erase(type);
            engine::Log::Warning(fmt::format("AddSkillToPlayerWithOutGameScene: no stage skill {}", type));
            return;
        }
    }
    mExpeditionGettedSkillIndexList_.push_back(type);
}

bool GameManager::IsCompleteAllExpedition() const {
    // An empty dictionary would otherwise pass the loop and count as everything completed.
    if (mdiffDifficultDic_.empty()) return false;
    for (const auto& [difficulty, done] : mdiffDifficultDic_)
        if (!done) return false;
    return true;
}

bool GameManager::IsExpeditionActivityWaveOver() const {
    const StageData* stage = mRunningData_->GetCurrentStageData();
    // The last wave still counts as running: with 10 waves the result turns true at wave 11.
    return mGameModeType_ == GameModeType::eActivityMode && stage &&
           stage->mActivityType_ == ActivityType::eExpedition && stage->mWaveCount_ < mCurrentWave_;
}

// Settles a finished battle: revive state, gold, difficulty, save and sync, then the map. A loss
// asks for a revive and stamps its time; a win leaves the old time standing and passes the node.
void GameManager::ExpeditionBattleOverDeal(bool isSuccess) {
    GameRunningData& m = *mRunningData_;
    mIsNeedRevive_ = !isSuccess;
    if (!isSuccess) mReviveTime_ = static_cast<std::int64_t>(GetTimeStamp(false));
    BeforeBackMainMenuCallback();
    int bonus =
        m.GetExtraAdditionChangeVal(ExtraSkillType::eExtraGold) + m.GetPlaneAttributeVal(PlaneExtraABType::pabCoin);
    if (const auto skill = m.GetGettedStageSkillByType(StageSkillType::ePlane_CollectGold)) bonus += skill->mValue_();
    // The bonuses are percentages added to 100, and the result is rounded up: 33 gold with a bonus
    // of 15 gives 37.95, so 38.
    const double gold = std::ceil((bonus + 100) * static_cast<double>(m.PlayerGoldInBattleScene()) * 0.01);
    m.SetmGoldInBattle_(static_cast<int>(gold));
    if (m.mGoldInBattle_() > 0) {
        m.ChangeGoldOrDiamondWithEventName(ItemType::eGold, m.mGoldInBattle_(), true, "");
        NimboSdk::Instance().TrackEvent("yzh_coins", fmt::format("value,{}", m.mGoldInBattle_()));
    }
    const bool boss =
        mCurrentExpeditionModeData_ && mCurrentExpeditionModeData_->mExpeditionEventType_ == Event::eBossBattle;
    if (boss && isSuccess) {
        mIsAllPass_ = true;
        // Looks the difficulty up instead of indexing, so one that is not in the dictionary is not
        // added.
        if (const auto it = mdiffDifficultDic_.find(mCurrentDifficult_); it != mdiffDifficultDic_.end())
            it->second = true;
    }
    SaveExpeditionModeReviveState(mArchiveData_.get(), true, false);
    Sync();
    if (isSuccess) DoPassLevelLogicByExpeditionMode();
}

// Starts the expedition anew. The ordinary call acts only on the expedition activity with a start
// time other than the stored one, so repeating it within a period changes nothing. A direct reset
// skips that test, accepts a null activity and keeps the completed difficulties and the stored
// maximum attack.
void GameManager::CheckExpeditionActivityReset(const Activity* activity, bool isDirectReset) {
    if (!isDirectReset) {
        if (!activity || activity->activityid() != kExpeditionActivityId ||
            mExpeditionStartTime_ == activity->starttime())
            return;
        mdiffDifficultDic_.clear();
        mCurrentMaxAtkByTimes_ = mRunningData_->GetPlayerMaxAtkInExpedition();
    }
    if (activity) mExpeditionStartTime_ = activity->starttime();
    mIsNeedRevive_ = false;
    mReviveCount_ = 0;
    mReviveTime_ = 0;
    mIsAllPass_ = false;
    // Emptying the list lets CreateExpeditionModeDataArrayByRule draw a new map; it returns at
    // once on a filled one.
    mExpeditionModeDataArrayList_.clear();
    mCurrentDifficult_ = -1;
    ResetExpeditionBattleData(mArchiveData_.get(), true);
    SaveExpeditionModeData(mArchiveData_.get(), true, false);
    SaveExpeditionModeReviveState(mArchiveData_.get(), true, false);
    Sync();
}

// Overwrites the local battle state with the server's. Values used as a row or a difficulty are
// checked first; those out of range are counted for one warning and left out.
void GameManager::CheckExpeditionBattleData(const Person& person) {
    const ExpeditionBattleData& e = person.expeditionbattledata();
    mSilverRevivedTagE_ = e.silverrevivedtag();
    mKillEnemyRecoveryHpValE_ = e.killenemyrecoveryhpval();
    mPlayerLevelInBattleSceneE_ = static_cast<int>(e.playerlevelinbattlescene());
    mPlayerExpInBattleSceneE_ = static_cast<int>(e.playerexpinbattlescene());
    mDevilSelectedTimeE_ = static_cast<int>(e.devilselectedtime());
    mIsPlayerLvMaxE_ = e.isplayerlvmax();
    mHpRecoverRisePercentE_ = static_cast<int>(e.hprecoverrisepercent());
    mExpRisePercentE_ = static_cast<int>(e.exprisepercent());
    mExpInBattleE_ = static_cast<int>(e.expinbattle());
    mPlayerRemainingRebornTimeE_ = static_cast<int>(e.playerremainingreborntime());
    mGettedStageSkillIndexListE_.clear();
    int dropped = 0;
    // Without the table data the count is 0, so every skill row is left out.
    const int skillRows =
        mEditorDataKesh_ ? mEditorDataKesh_->GetGameDataCount(Num(GameDataId::GD_TYPE_StageUpgrade)) : 0;
    for (const std::uint32_t row : e.skillindex()) {
        if (row < static_cast<std::uint32_t>(skillRows))
            mGettedStageSkillIndexListE_.push_back(static_cast<int>(row));
        else
            ++dropped;
    }
    mIsNeedRevive_ = e.isneedrevive();
    mExpeditionStartTime_ = e.expeditionstarttime();
    mCurrentMaxAtkByTimes_ = e.currentmaxatkbytimes();
    mReviveCount_ = static_cast<int>(e.revivecount());
    mReviveTime_ = static_cast<std::int64_t>(e.revivetime());
    // -1 is accepted because the reset stores it; a value outside -1 to 2 leaves the present
    // difficulty in place.
    if (e.currentdifficult() >= -1 && e.currentdifficult() < kDifficulties)
        mCurrentDifficult_ = e.currentdifficult();
    else
        ++dropped;
    for (int i = 0; i < e.diffdifficult_size(); ++i) {
        // The position in the server's list is the difficulty, and only difficulties already in
        // the dictionary take their flag.
        if (const auto it = mdiffDifficultDic_.find(i); it != mdiffDifficultDic_.end()) it->second = e.diffdifficult(i);
    }
    if (dropped > 0)
        engine::Log::Warning(fmt::format("CheckExpeditionBattleData: {} entries out of range left out", dropped));
    SaveBattleExpeditionDataExtra(mArchiveData_.get(), true);
}

}  // namespace game
