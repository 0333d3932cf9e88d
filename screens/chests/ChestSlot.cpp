/*
 * Works out a timed chest's duration, time left, price and reward, and runs the poll that ends its
 * timer. The chest is looked up in the live model at each poll, so a countdown keeps only its
 * switch, its interval and the second last shown. Restart(true) has to come before Update, because
 * a countdown begins switched off.
 */
#include "screens/chests/ChestSlot.h"

#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/ServerClock.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>

namespace game {

ChestSlot::Duration ChestSlot::DurationOf(int t) {
    // Leftover seconds are dropped before the hour test: 7230 gives 120 minutes, equal to 2 * 60,
    // so it reads 2 hours, while 5400 gives 90 against 60 and falls through to 90 minutes.
    if (t >= 3600 && t / 60 == (t / 3600) * 60) return {DurationUnit::Hours, t / 3600};
    if (t >= 3600) return {DurationUnit::Minutes, t / 60};
    if (t < 60) return {DurationUnit::Seconds, t};
    return {DurationUnit::Minutes, t / 60};
}

int ChestSlot::TimeLeft(const TimeLimitBox& box) {
    const auto now = static_cast<std::int32_t>(ServerClock::GetTimeStamp(false));
    return box.mCostTime_ + static_cast<std::int32_t>(box.mOpenTime_) - now;
}

int ChestSlot::FinishNowPrice(int secondsLeft, int costDiamond) {
    return static_cast<int>(std::ceil(static_cast<double>(secondsLeft) / 60.0 / 10.0)) * costDiamond;
}

std::pair<int, int> ChestSlot::RewardRange(const TimeLimitBox& box, int rank) {
    if (box.mIndex_ != 0) return {box.mDiamondMinCount_, box.mDiamondMaxCount_};
    const int r = rank + 1;
    const int base = box.mBaseGoldCount_ + box.mGoldCount_ * r;
    const int spread = box.mGoldFloatCount_ * r;
    return {base - spread, base + spread};
}

std::string ChestSlot::RewardRangeText(const TimeLimitBox& box, int rank) {
    const auto [low, high] = RewardRange(box, rank);
    return fmt::format("{}-{}", low, high);
}

const TimeLimitBox* ChestSlot::BoxAt(int slot) {
    GameRunningData* model = LiveRunningData();
    if (!model) return nullptr;
    const auto& slots = model->GetTimeLimitBoxDic();
    const auto it = slots.find(slot);
    return it == slots.end() ? nullptr : &it->second;
}

void ChestSlot::SetSkin(engine::SkeletonGraphic* skelo, int row, bool everyRare) {
    const bool rare = everyRare ? row != 0 : row == 1;
    if (!skelo || !rare) return;
    if (engine::Skeleton* skeleton = skelo->skeleton()) skeleton->SetSkin("js");
}

void ChestSlot::Countdown::Restart(bool on) {
    mUpdateTag = on;
    // A full interval lets the next Update poll at once, and -1 matches no time Poll can show,
    // since those start at 1.
    mTimeInterval = 1.0f;
    shownLeft = -1;
}

ChestSlot::Countdown::Step ChestSlot::Countdown::Update(int slot, float dt, int& left) {
    if (!mUpdateTag) return Step::None;
    mTimeInterval += dt;
    if (mTimeInterval < 1.0f) return Step::None;
    mTimeInterval = 0;
    return Poll(slot, left);
}

ChestSlot::Countdown::Step ChestSlot::Countdown::Poll(int slot, int& left) {
    const TimeLimitBox* box = BoxAt(slot);
    if (!box || box->mState_ != TimeLimitBoxState::eTiming) {
        // An emptied slot or a chest in another state switches polling off until the next Restart.
        mUpdateTag = false;
        return Step::None;
    }
    left = TimeLeft(*box);
    if (left < 1) {
        mUpdateTag = false;
        // Two pollers may end one timer; the second finds it ready already.
        if (GameRunningData* model = LiveRunningData()) model->TimeLimitBoxTimingOver(slot);
        return Step::Ended;
    }
    // The texts change only with the second shown.
    if (left == shownLeft) return Step::None;
    shownLeft = left;
    return Step::Shown;
}

}  // namespace game
