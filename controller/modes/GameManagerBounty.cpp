// The bounty board: the daily redraw, a redraw and the drawing of one mission by quality weight.
#include "controller/GameManager.h"
#include "controller/links/IBattleFlowHooks.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/ServerClock.h"
#include "model/items/PlayerPlaneData.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"

#include <fmt/format.h>

#include <array>

namespace game {

namespace {

using Quality = BountyConfig::MissionQuality;
constexpr int kQualities = 6;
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
    explicit BountyStream(GameManager& gm) : gm_(gm) {
        if (gm_.mBountyStreamDepth_++ > 0) return;
        saved_ = engine::Random::state();
        if (!gm_.mBountyRandomState_) {
            engine::Random::InitState(static_cast<int>(saved_.s0 ^ saved_.s2 ^ kBountyStreamSeed));
            gm_.mBountyRandomState_ = engine::Random::state();
        }
        engine::Random::SetState(*gm_.mBountyRandomState_);
    }
    ~BountyStream() {
        if (--gm_.mBountyStreamDepth_ > 0) return;
        gm_.mBountyRandomState_ = engine::Random::state();
        engine::Random::SetState(saved_);
    }
    BountyStream(const BountyStream&) = delete;
    BountyStream& operator=(const BountyStream&) = delete;

private:
    GameManager& gm_;
    engine::Random::State saved_{};
};

bool IBattleFlowHooks::IsPlaneGot(int index) {
    GameManager* gm = GameManager::GetInstance();
    return gm && gm->IsPlaneGot(index);
}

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

void GameManager::RefreshBountyMissions() {
    const BountyStream stream(*this);
    auto& board = mBountyMissionRuntimeList_;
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
        entry.mStartTime_ = -1;
        board.push_back(std::move(entry));
        const int q = mission->mQuality_;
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

const BountyMission* GameManager::GetOneBountyMission() {
    const BountyStream stream(*this);
    const BountyConfig* config = mRunningData_->GetBountyBaseConfig();
    for (int q = 0; q < kQualities; ++q) mBountyCanSelectMissionDic_[static_cast<Quality>(q)].clear();
    if (!config) return nullptr;
    for (const BountyMission& mission : config->mAllMissionsStorage_) {
        if (mission.mMissionUnlockType_ == kUnlockByPlane && !IsPlaneGot(mission.mMissionUnlockValue_)) continue;
        const auto it = mBountyCanSelectMissionDic_.find(static_cast<Quality>(mission.mQuality_));
        if (it != mBountyCanSelectMissionDic_.end()) it->second.push_back(&mission);
    }
    const auto weight = [config](Quality q) {
        const auto it = config->mMissionRareDic_.find(q);
        return it == config->mMissionRareDic_.end() ? 0 : std::max(it->second, 0);
    };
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

}  // namespace game
