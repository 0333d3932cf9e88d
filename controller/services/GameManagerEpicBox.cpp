/*
 * Counts the boxes opened while the epic-box event runs and tells whether one of its awards can be
 * taken. Both operations first compare the current time with the event's start and end. An opening
 * raises the count, then saves, syncs, refreshes the screens and reports to analytics. The award
 * check reads the same count, less what the completed rounds of the award list have used up.
 */
#include "controller/GameManager.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/RefreshEvent.h"
#include "protocol/Plane.pb.h"
#include "ui/RefreshGroups.h"

#include <algorithm>
#include <array>
#include <string>

namespace game {
namespace {

constexpr std::array<int, 8> kOpenThresholds = {30, 50, 70, 90, 120, 140, 160, 180};

// The start belongs to the event and the end does not. Missing running data or event data counts
// as no event.
bool EventRuns(const GameRunningData* m, std::uint64_t nowMs) {
    return m && m->mLuckyEpicBoxData && nowMs >= m->mLuckyEpicBoxData->starttime() &&
           nowMs < m->mLuckyEpicBoxData->endtime();
}

}  // namespace

void GameManager::CheckToAddOpenCount(int count) {
    if (!EventRuns(mRunningData_.get(), GetTimeStamp(true))) return;
    const int before = mLuckyEpicBoxOpenCount_;
    mLuckyEpicBoxOpenCount_ += count;
    SaveSection("SaveLuckyEpicBoxData", mArchiveData_.get(), true, false);
    Sync();
    FireRefreshEvent(RefreshGroups::kRefreshCountEipcBoxState);
    NimboSdk& sdk = NimboSdk::Instance();
    sdk.TrackEvent("open_epicchest_times", "value," + std::to_string(count));
    // Only the next threshold above the old count counts, however many one opening passes.
    const auto next = std::find_if(kOpenThresholds.begin(), kOpenThresholds.end(), [&](int t) { return t > before; });
    // From 20 opened, an opening of 60 gives 80, and only "epicchest_30" is sent; the next call
    // looks above 80 and so starts at 90.
    if (next != kOpenThresholds.end() && mLuckyEpicBoxOpenCount_ >= *next)
        sdk.TrackEvent("epicchest_" + std::to_string(*next), "");
}

bool GameManager::CanEpicBoxRewardGet() const {
    const GameRunningData* m = mRunningData_.get();
    if (!EventRuns(m, GetTimeStamp(true)) || m->mShopEpicAwardDataList.empty()) return false;
    const int top = m->mShopEpicAwardDataList.back().mCount_;
    // Each completed round uses up the last row's count. With a last row of 100, two rounds taken
    // and 230 opened, 30 is left, so rows up to 30 can be taken unless their index is already
    // listed. This relies on the last row having the highest count.
    const int reached = mLuckyEpicBoxOpenCount_ - top * mLuckyEpicBoxGetAllTimes_;
    return std::any_of(m->mShopEpicAwardDataList.begin(), m->mShopEpicAwardDataList.end(), [&](const auto& row) {
        const bool taken = std::find(mLuckyEpicBoxRewardGettedIndexs_.begin(), mLuckyEpicBoxRewardGettedIndexs_.end(),
                                     row.mIndex_) != mLuckyEpicBoxRewardGettedIndexs_.end();
        return !taken && row.mCount_ <= reached;
    });
}

}  // namespace game
