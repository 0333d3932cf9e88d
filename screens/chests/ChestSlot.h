#pragma once

#include "model/records/TimeLimitBox.h"
#include "platform/anim/SkeletonGraphic.h"

#include <string>
#include <utility>

namespace game {

// The arithmetic of a timed chest: its duration label, its time left, the price of finishing it now, its reward.
namespace ChestSlot {
constexpr int kSlots = 4;
enum class DurationUnit { Hours, Minutes, Seconds };
struct Duration {
    DurationUnit unit;
    int value;
};
Duration DurationOf(int seconds);
// Seconds left of an unlocking chest by the controller's clock (32-bit whole numbers).
int TimeLeft(const TimeLimitBox& box);
// ceil(seconds / 600) of the chest's diamonds per started ten minutes.
int FinishNowPrice(int secondsLeft, int costDiamond);
// The common chest's gold (row 0) or any other chest's diamonds: the range for rank level `rank`.
std::pair<int, int> RewardRange(const TimeLimitBox& box, int rank);
std::string RewardRangeText(const TimeLimitBox& box, int rank);
const TimeLimitBox* BoxAt(int slot);
// The about-once-a-second poll of an unlocking chest that a slot button and the finish-now panel share: the first
// poll on the first frame; below one second left the timer is ended (the chest made ready) and polling stops.
struct Countdown {
    bool mUpdateTag = false;
    float mTimeInterval = 1.0f;
    int shownLeft = -1;
    void Restart(bool on);
    enum class Step { None, Shown, Ended };
    // `left`: the seconds to show on Shown (only when they changed).
    Step Update(int slot, float dt, int& left);
    Step Poll(int slot, int& left);
};
// The skin of a rare chest; `everyRare`: the chooser panels use it for every row but 0, the rest for row 1 only.
void SetSkin(engine::SkeletonGraphic* skelo, int row, bool everyRare);
}  // namespace ChestSlot

}  // namespace game
