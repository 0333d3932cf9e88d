// The bounty board: the daily redraw, a redraw and the drawing of one mission by quality weight.
#include "controller/GameManager.h"
#include "controller/links/IBattleFlowHooks.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/ServerClock.h"
#include "model/items/BaseItemData.h"
#include "model/items/PlayerPlaneData.h"
#include "model/records/BountyMissionRuntime.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"

#include <fmt/format.h>

#include <array>

namespace game {

namespace {

using Quality = BountyConfig::MissionQuality;
// Qualities run from 0 to 5 and index the names below, so the two must grow together.
constexpr int kQualities = 6;
// The unlock type whose unlock value names a plane the player must own. It is unrelated to the
// quality count, although both are 6.
constexpr int kUnlockByPlane = 6;
constexpr std::array<const char*, kQualities> kQualityNames{"c", "b", "a", "s", "ss", "sss"};
constexpr int kBountyStreamSeed = 0x626f6172;

}  // namespace

// The board draws from a place in the random stream of its own. Whether the day's redraw happens depends on the
// calendar day, so drawing from the battle's stream would make a seeded battle after the menu replay differently
// from one day to the next. Its place starts from where the game's stream stands at the first draw, so boards
// still differ from one player to the next.
class GameManager::BountyStream {
public:
    // Scopes nest: RefreshBountyMissions holds one while GetOneBountyMission opens another for
    // each draw. Only the outermost swaps the streams. If the inner ones swapped too, the outer
    // one would end by storing the place from before the draws, and the next redraw would repeat
    // the same board.
    explicit BountyStream(GameManager& gm) : gm_(gm) {
        if (gm_.mBountyStreamDepth_++ > 0) return;
        saved_ = engine::Random::state();
        // The first draw only reads the game's state to make a seed. InitState overwrites the
        // shared generator, which is why the state was saved beforehand.
        if (!gm_.mBountyRandomState_) {
            engine::Random::InitState(static_cast<int>(saved_.s0 ^ saved_.s2 ^ kBountyStreamSeed));
            gm_.mBountyRandomState_ = engine::Random::state();
        }
        engine::Random::SetState(*gm_.mBountyRandomState_);
    }
    ~BountyStream() {
        if (--gm_.mBountyStreamDepth_ > 0) return;
        // The board's place must be stored before the game's state is put back, or the game's
        // place would be kept as the board's.
        gm_.mBountyRandomState_ = engine::Random::state();
        engine::Random::SetState(saved_);
    }
    // A copy would lower the depth a second time when destroyed.
    BountyStream(const BountyStream&) = delete;
    BountyStream& operator=(const BountyStream&) = delete;

private:
    GameManager& gm_;
    engine::Random::State saved_{};
};

// Redraws at most once a day. With a stamp of an earlier day it redraws and moves the stamp on;
// with a stamp of today it does nothing. A player never stamped before gets a draw only if the
// board is empty, so missions already there are kept.
void GameManager::DoAutoRefreshBountyMission() {
    const auto now = static_cast<std::int64_t>(GetTimeStamp(false));
    BountyConfig* config = mRunningData_->GetBountyBaseConfig();
    const auto redraw = [this, config] {
        if (config) config->mRefreshMissionTimesForFree_ = 0;
        RefreshBountyMissions();
        SaveBountyMissionData(mArchiveData_.get(), true);
    };
    if (mBountyMissionRefreshTimestamp_ >= 1) {
        if (ServerClock::IsOneDay(static_cast<std::uint64_t>(mBountyMissionRefreshTimestamp_), 0, false)) return;
        mBountyMissionRefreshTimestamp_ = now;
        redraw();
        return;
    }
    if (mBountyMissionRuntimeList_.empty()) redraw();
    mBountyMissionRefreshTimestamp_ = now;
}

// Replaces the missions not yet started and keeps those under way or waiting to be claimed. The
// drawn ones are added to the kept ones: 2 running and a configured count of 5 make a board of 7.
void GameManager::RefreshBountyMissions() {
    const BountyStream stream(*this);
    auto& board = mBountyMissionRuntimeList_;
    // Walking from the back means that an erase does not shift the entries still to be visited.
    for (auto it = board.size(); it-- > 0;)
        if (board[it].mStartTime_ <= 0) board.erase(board.begin() + static_cast<std::ptrdiff_t>(it));
    const BountyConfig* config = mRunningData_->GetBountyBaseConfig();
    const int count = config ? config->mRefreshMissionCount_ : 0;
    int missing = 0;
    for (int i = 0; i < count; ++i) {
        const BountyMission* mission = GetOneBountyMission();
        if (!mission) {
            ++missing;
            continue;
        }
        BountyMissionRuntime entry;
        entry.mIndex_ = mission->mIndex_;
        // Marks a mission as not started: it never counts as finished, cannot be hurried, and goes
        // at the next redraw.
        entry.mStartTime_ = -1;
        board.push_back(std::move(entry));
        const int q = mission->mQuality_;
        // The entry is already on the board; a quality outside the table is merely left out of the
        // statistics.
        if (q < 0 || q >= kQualities) continue;
        const int drawn = ++mTE_BountyMissionGetInfoList_[static_cast<std::size_t>(q)];
        const std::string text =
            fmt::format("text,dispatch_get_{0},value,{1}", kQualityNames[static_cast<std::size_t>(q)], drawn);
        engine::Log::Info("click_dispatch " + text);
        NimboSdk::Instance().TrackEvent("click_dispatch", text);
    }
    // An empty or fully locked catalogue draws nothing: the board keeps what it has.
    if (missing > 0)
        engine::Log::Warning(fmt::format("RefreshBountyMissions: no mission to draw ({} wanted)", missing));
}

// Draws in two steps: first a quality by its weight, then one mission evenly among those of that
// quality. A quality's chance therefore does not depend on how many missions it has. The result
// points into the configuration's list and is not owned by the caller. Null means that nothing
// could be drawn.
const BountyMission* GameManager::GetOneBountyMission() {
    const BountyStream stream(*this);
    const BountyConfig* config = mRunningData_->GetBountyBaseConfig();
    // Indexing also creates the six keys, which the lookup below relies on. Clearing comes before
    // the null check, so no pointers from an earlier draw remain.
    for (int q = 0; q < kQualities; ++q) mBountyCanSelectMissionDic_[static_cast<Quality>(q)].clear();
    if (!config) return nullptr;
    for (const BountyMission& mission : config->mAllMissionsStorage_) {
        if (mission.mMissionUnlockType_ == kUnlockByPlane && !IsPlaneGot(mission.mMissionUnlockValue_)) continue;
        const auto it = mBountyCanSelectMissionDic_.find(static_cast<Quality>(mission.mQuality_));
        if (it != mBountyCanSelectMissionDic_.end()) it->second.push_back(&mission);
    }
    // A quality without a weight, or with a negative one, counts as 0 and is never drawn.
    const auto weight = [config](Quality q) {
        const auto it = config->mMissionRareDic_.find(q);
        return it == config->mMissionRareDic_.end() ? 0 : std::max(it->second, 0);
    };
    // Qualities without missions must stay out of both this sum and the walk below, or the number
    // drawn could fall on an empty list. With weights 50, 30 and 20 and the second quality empty,
    // the total is 70: 0 to 49 picks the first, 50 to 69 the third.
    int total = 0;
    for (const auto& [q, missions] : mBountyCanSelectMissionDic_)
        if (!missions.empty()) total += weight(q);
    if (total <= 0) return nullptr;
    const int a = engine::Random::Range(0, total);
    int start = 0;
    for (const auto& [q, missions] : mBountyCanSelectMissionDic_) {
        if (missions.empty()) continue;
        const int w = weight(q);
        if (a >= start && a < start + w)
            return missions[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(missions.size())))];
        start += w;
    }
    return nullptr;
}

// The duration is in minutes and the stamps are in seconds. A 90-minute mission started at 10000
// is finished from 15400 on, that second included. A mission that is not started or not in the
// catalogue is never finished.
bool GameManager::IsBountyMissionFinished(BountyMissionRuntime& entry, std::int64_t now) const {
    const BountyMission* mission = entry.GetMissionData(mRunningData_->GetBountyBaseConfig());
    return mission && entry.mStartTime_ >= 1 &&
           now >= entry.mStartTime_ + static_cast<std::int64_t>(mission->mCompleteTimes_) * 60;
}

// Frees the planes, grants the rewards and takes the mission off the board, returning what was
// granted. The list is empty for a bad index or an unfinished mission, and nothing changes then.
std::vector<std::shared_ptr<BaseItemData>> GameManager::ClaimBountyMission(std::size_t index) {
    std::vector<std::shared_ptr<BaseItemData>> granted;
    const BountyConfig* config = mRunningData_->GetBountyBaseConfig();
    if (index >= mBountyMissionRuntimeList_.size()) return granted;
    BountyMissionRuntime& entry = mBountyMissionRuntimeList_[index];
    if (!IsBountyMissionFinished(entry, static_cast<std::int64_t>(GetTimeStamp(false)))) {
        engine::Log::Warning(fmt::format("ClaimBountyMission: mission {} is not finished", entry.mIndex_));
        return granted;
    }
    // Not null here, since a mission without catalogue data does not pass the finished check.
    const BountyMission* mission = entry.GetMissionData(config);
    for (int plane : entry.mSelectPlaneIndexList_) RemovePlaneUsedInBounty(plane);
    for (const auto& reward : mission->mRewardItemsList_) {
        if (!reward) continue;
        // A new item is made for each reward, so storage is not handed the catalogue's own object.
        auto copy = mRunningData_->CreateBaseItem(reward->mDataTypeIndex_, reward->mDataIndex_, reward->mCount_(),
                                                  reward->mConsumeExpCount_, reward->mSortIndex_);
        if (!copy) continue;
        mRunningData_->AddBaseItemToStorage(copy, true, "");
        granted.push_back(std::move(copy));
    }
    const int q = mission->mQuality_;
    if (q >= 0 && q < static_cast<int>(mTE_BountyMissionFinishInfoList_.size())) {
        const int finished = ++mTE_BountyMissionFinishInfoList_[static_cast<std::size_t>(q)];
        NimboSdk::Instance().TrackEvent(
            "click_dispatch",
            fmt::format("text,dispatch_finish_{0},value,{1}", kQualityNames[static_cast<std::size_t>(q)], finished));
    }
    // Erased last because `entry` refers into the board. Later missions move down by one, so
    // indices taken before the claim no longer fit.
    mBountyMissionRuntimeList_.erase(mBountyMissionRuntimeList_.begin() + static_cast<std::ptrdiff_t>(index));
    SaveBountyMissionData(mArchiveData_.get(), true);
    Sync();
    return granted;
}

// Pays to shorten a running mission by one hour. False means that nothing was paid or changed.
bool GameManager::SpeedUpBountyMission(std::size_t index) {
    const BountyConfig* config = mRunningData_->GetBountyBaseConfig();
    if (index >= mBountyMissionRuntimeList_.size()) return false;
    BountyMissionRuntime& entry = mBountyMissionRuntimeList_[index];
    const BountyMission* mission = entry.GetMissionData(config);
    // Only a mission on its way can be hurried: a waiting or finished one would pay for nothing.
    if (!mission || entry.mStartTime_ < 1 ||
        IsBountyMissionFinished(entry, static_cast<std::int64_t>(GetTimeStamp(false))))
        return false;
    const int price = mission->mNeedDiamondJumpOver1Hour_;
    if (mRunningData_->DiamondCount() < price) {
        mRunningData_->ShowTips(7, false, "");
        return false;
    }
    mRunningData_->ConsumeDiamond("none", price);
    // Moving the start back brings the end nearer. The 90-minute mission started at 10000 now
    // counts from 6400 and ends at 11800 instead of 15400. With less than an hour left, it is
    // finished at once.
    entry.mStartTime_ -= 3600;
    NimboSdk::Instance().TrackEvent("dispatch_jump_gems", fmt::format("value,{0}", price));
    SaveBountyMissionData(mArchiveData_.get(), true);
    return true;
}

// Brings the board into line with the catalogue and the owned planes. A mission the catalogue
// lacks is dropped, while one with a plane the player does not own stays and loses only that
// plane.
void GameManager::CheckBountyMissions() {
    const BountyConfig* config = mRunningData_->GetBountyBaseConfig();
    auto& board = mBountyMissionRuntimeList_;
    bool changed = false;
    for (std::size_t i = board.size(); i-- > 0;) {
        BountyMissionRuntime& entry = board[i];
        if (!entry.GetMissionData(config)) {
            engine::Log::Warning(
                fmt::format("CheckBountyMissions: mission {} is not in the catalogue; dropped", entry.mIndex_));
            // The planes are released before the entry goes, since its list is the record here of
            // which ones it held.
            for (int plane : entry.mSelectPlaneIndexList_) RemovePlaneUsedInBounty(plane);
            board.erase(board.begin() + static_cast<std::ptrdiff_t>(i));
            changed = true;
            continue;
        }
        auto& planes = entry.mSelectPlaneIndexList_;
        for (std::size_t k = planes.size(); k-- > 0;) {
            if (IsPlaneGot(planes[k])) continue;
            engine::Log::Warning(fmt::format("CheckBountyMissions: plane {} of mission {} is not owned; freed",
                                             planes[k], entry.mIndex_));
            RemovePlaneUsedInBounty(planes[k]);
            planes.erase(planes.begin() + static_cast<std::ptrdiff_t>(k));
            changed = true;
        }
    }
    // One write covers all the corrections, and an unchanged board is not written.
    if (changed) SaveBountyMissionData(mArchiveData_.get(), true);
}

}  // namespace game
