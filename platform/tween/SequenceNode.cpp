/*
 * Keeps nested tweens and callbacks on one timeline and plays them by sweeping from one position
 * to another. Items can be added until the sequence starts and stay sorted by start time.
 * SweepLoop turns a loop's positions into timeline positions, and the sweeps split the way at item
 * starts and ends and run what they pass. Incremental loops shift the children through
 * SetIncrement. The sweeps stop as soon as killed is set, since a child or callback may end the
 * sequence.
 */
#include "platform/tween/SequenceNode.h"

#include "platform/engine/Log.h"
#include "platform/engine/SpareVectors.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Item lists outlive their sequences, so effects that build the same small sequence over and over reuse them.
SequenceNode::SequenceNode() : items_(SpareVectors<Item>::Take()) {}

SequenceNode::~SequenceNode() {
    SpareVectors<Item>::Give(std::move(items_));
}

bool SequenceNode::IsLocked() const {
    if (startupDone || startFired) {
        Log::Warning("Tween sequence: items cannot be added once it has started");
        return true;
    }
    return false;
}

bool SequenceNode::Insert(double at, TweenNode* child) {
    if (IsLocked() || !child) return false;
    // Nested tweens are driven by the sequence: their delay becomes placement, endless loops count once.
    if (child->loops < 0) child->loops = 1;
    // The delay is added before it is cleared, and FullDuration is read after loops has been
    // fixed. With at = 2, a delay of 0.5 and a full duration of 3, the child takes 2.5 to 5.5.
    double start = std::max(0.0, at) + child->delay;
    child->delay = 0.0;
    child->elapsedDelay = 0.0;
    child->delayComplete = true;
    child->autoKill = false;
    child->playing = true;
    child->parent = this;
    Place({start, start + child->FullDuration(), child, {}});
    duration = std::max(duration, start + child->FullDuration());
    lastInsertTime_ = start;
    return true;
}

bool SequenceNode::Prepend(TweenNode* child) {
    if (IsLocked() || !child) return false;
    // Measured before Insert clears the delay and cuts an endless child to one loop. A child of
    // length 1 with delay 0.5 moves an existing 0..2 item to 1.5..3.5 and takes 0.5..1.5 itself.
    double shift = child->delay + (child->loops < 0 ? child->duration : child->FullDuration());
    Shift(shift);
    if (!Insert(0.0, child)) return false;
    auto placed = std::find_if(items_.begin(), items_.end(), [child](const Item& item) { return item.tween == child; });
    // Place puts a new item behind those with the same start, so a zero-length child could land
    // after its siblings; this brings it to the front.
    std::rotate(items_.begin(), placed, placed + 1);
    return true;
}

bool SequenceNode::InsertCallback(double at, std::function<void()> callback) {
    if (IsLocked()) return false;
    at = std::max(0.0, at);
    Place({at, at, nullptr, std::move(callback)});
    // A callback set past the end lengthens the sequence.
    duration = std::max(duration, at);
    lastInsertTime_ = at;
    return true;
}

bool SequenceNode::AppendInterval(double interval) {
    if (IsLocked()) return false;
    // The gap has no item of its own; it just moves the end. The last insert time is where the gap
    // begins.
    lastInsertTime_ = duration;
    duration += std::max(0.0, interval);
    return true;
}

bool SequenceNode::PrependInterval(double interval) {
    if (IsLocked()) return false;
    Shift(std::max(0.0, interval));
    return true;
}

void SequenceNode::Place(Item item) {
    // upper_bound goes past items with the same start, so in a forward sweep equal times run in
    // order of insertion.
    auto after = std::upper_bound(items_.begin(), items_.end(), item.start,
                                  [](double start, const Item& other) { return start < other.start; });
    items_.insert(after, std::move(item));
}

void SequenceNode::Shift(double by) {
    for (auto& item : items_) {
        item.start += by;
        item.end += by;
    }
    duration += by;
    lastInsertTime_ += by;
}

double SequenceNode::ToTimeline(int loop, double pos) const {
    if (duration <= 0.0) return 0.0;
    // Odd yoyo loops run backward: with a duration of 4, position 1 of loop 1 is timeline 3.
    double u = (loopType == LoopType::Yoyo && loop % 2 == 1) ? duration - pos : pos;
    if (ease == Ease::Linear || ease == Ease::Unset) return u;
    double t = EvaluateEase(static_cast<float>(u / duration)) * duration;
    // Back and elastic curves can overshoot; the clamp keeps the result on the timeline.
    return std::clamp(t, 0.0, duration);
}

void SequenceNode::SweepLoop(int loop, double from, double to, bool includeStart, CallbackMode mode) {
    SetIncrement(loop);
    double a = ToTimeline(loop, from);
    double b = ToTimeline(loop, to);
    // The direction comes from the mapped times: a yoyo loop or an ease can turn a forward step
    // into a backward sweep. When both times are equal, items run just with includeStart.
    if (b > a || (b == a && includeStart)) {
        SweepForward(a, b, includeStart, mode);
    } else if (b < a) {
        SweepBackward(a, b, mode);
    }
}

void SequenceNode::Cuts(double lo, double hi, std::vector<double>& cuts) const {
    // Times strictly inside the range count; the sweeps add the last point themselves. A step from
    // 0 to 5 over items at 1..2 and 3..4 is cut at 1, 2, 3 and 4.
    auto add = [&](double t) {
        if (t > lo && t < hi) cuts.push_back(t);
    };
    ScratchVector<double> innerScratch;
    std::vector<double>& inner = *innerScratch;
    for (const auto& item : items_) {
        add(item.start);
        add(item.end);
        // A nested sequence's own events cut the step too, so they interleave in time with their siblings'.
        if (item.tween && item.tween->IsSequence() && item.start < hi && item.end > lo) {
            // The child's time is this timeline's less item.start: a step of 2..6 over a child
            // starting at 3 asks for -1..3, and an event at 1 comes back as 4.
            inner.clear();
            static_cast<const SequenceNode*>(item.tween)->EventTimes(lo - item.start, hi - item.start, inner);
            for (double t : inner) add(item.start + t);
        }
    }
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
}

void SequenceNode::EventTimes(double from, double to, std::vector<double>& out) const {
    // Only a linear timeline maps item times back to the sequence's own time.
    if (duration <= 0.0 || (ease != Ease::Linear && ease != Ease::Unset)) return;
    int first = std::max(0, static_cast<int>(std::floor(from / duration)));
    int last = static_cast<int>(std::floor(to / duration));
    // An endless sequence is limited by the asked range alone, and 0 loops count as one.
    if (loops >= 0) last = std::min(last, std::max(loops, 1) - 1);
    ScratchVector<double> localScratch;
    std::vector<double>& local = *localScratch;
    Cuts(0.0, duration, local);
    // Adds the start of each loop. Three loops of length 2 with an event at 0.5 yield 0.5, 2, 2.5,
    // 4 and 4.5 for the range 0..6 without yoyo.
    local.push_back(0.0);
    for (int k = first; k <= last; ++k) {
        for (double u : local) {
            double pos = (loopType == LoopType::Yoyo && k % 2 == 1) ? duration - u : u;
            double t = k * duration + pos;
            if (t > from && t < to) out.push_back(t);
        }
    }
}

void SequenceNode::SweepForward(double a, double b, bool includeStart, CallbackMode mode) {
    ScratchVector<double> cutsScratch;
    std::vector<double>& cuts = *cutsScratch;
    Cuts(a, b, cuts);
    cuts.push_back(b);
    bool inc = includeStart;
    double lo = a;
    for (double hi : cuts) {
        for (size_t i = 0; i < items_.size(); ++i) {
            const Item& item = items_[i];
            // Each piece leaves out lo and takes in hi, so a callback at 2 fires in the sweep 1..2
            // and not again in 2..3. inc lets the first piece take in its start as well.
            bool reached = item.tween ? (item.start <= hi && (item.end > lo || (inc && item.end >= lo)))
                                      : ((item.start > lo && item.start <= hi) || (inc && item.start == lo));
            if (reached && !RunItem(item, hi, mode)) return;
        }
        inc = false;
        lo = hi;
    }
}

void SequenceNode::SweepBackward(double a, double b, CallbackMode mode) {
    ScratchVector<double> cutsScratch;
    std::vector<double>& cuts = *cutsScratch;
    Cuts(b, a, cuts);
    std::reverse(cuts.begin(), cuts.end());
    cuts.push_back(b);
    double hi = a;
    for (double lo : cuts) {
        // Items run last to first, and the end left out is now hi: a callback at 2 fires going
        // from 3 to 2 and not again going from 2 to 1.
        for (size_t i = items_.size(); i-- > 0;) {
            const Item& item = items_[i];
            bool reached = item.tween ? (item.start < hi && item.end >= lo) : (item.start >= lo && item.start < hi);
            if (!reached) continue;
            if (item.tween && item.end <= item.start) {
                // Passing a zero-length tween backwards undoes it; time alone cannot take it back.
                item.tween->Unapply();
                if (killed) return;
            } else if (!RunItem(item, lo, mode)) {
                return;
            }
        }
        hi = lo;
    }
}

bool SequenceNode::RunItem(const Item& item, double timelineTime, CallbackMode mode) {
    if (item.tween) {
        if (!item.tween->killed) {
            // Held within the item, so a step past its end puts the child on its last position:
            // for an item at 2..5, time 6 gives 3.
            double local = std::clamp(timelineTime - item.start, 0.0, item.end - item.start);
            item.tween->GotoFull(local, mode);
        }
    } else if (mode == CallbackMode::All && item.callback) {
        GameCall::Run("sequence callback", item.callback);
    }
    // False means the sequence itself was killed and the sweep must stop; a killed child is just
    // skipped.
    return !killed;
}

void SequenceNode::SetIncrement(int loop) {
    if (loopType != LoopType::Incremental || loop == increment_) return;
    // The children get the difference alone, which is negative when playback returns to an earlier
    // loop: from 3 to 1 gives -2.
    float runs = static_cast<float>(loop - increment_);
    increment_ = loop;
    for (const auto& item : items_) {
        if (item.tween && !item.tween->killed) item.tween->ShiftRuns(runs);
    }
}

float SequenceNode::NetRuns() const {
    // A zero-length sequence counts as one run, which also avoids dividing by zero below.
    if (duration <= 0.0) return 1.0f;
    int count = std::max(loops, 1);
    // Where the last loop leaves the timeline: yoyo loops may end back at the start.
    auto last = static_cast<float>(ToTimeline(count - 1, duration) / duration);
    // With a linear ease, three incremental loops give 3, and yoyo gives 1 for an odd count and 0
    // for an even one.
    return loopType == LoopType::Incremental ? last * static_cast<float>(count) : last;
}

void SequenceNode::ShiftRuns(float runs) {
    // A shift of 2 runs reaches the children of a sequence with three linear incremental loops as
    // 6.
    float childRuns = runs * NetRuns();
    for (const auto& item : items_) {
        if (item.tween && !item.tween->killed) item.tween->ShiftRuns(childRuns);
    }
}

void SequenceNode::ResetToUnstarted() {
    TweenNode::ResetToUnstarted();
    // The next SetIncrement counts from loop 0 again.
    increment_ = 0;
    for (const auto& item : items_) {
        if (item.tween && !item.tween->killed) item.tween->ResetToUnstarted();
    }
}

void SequenceNode::RewindChildren(int loop) {
    // Shifted first, so children the loop reaches later already rest where the last loop left them.
    SetIncrement(loop);
    // Last to first, so where several children animate the same value, the earliest one has the
    // last word.
    for (size_t i = items_.size(); i-- > 0;) {
        TweenNode* child = items_[i].tween;
        if (child && !child->killed && child->startupDone) {
            if (child->duration <= 0.0) {
                child->Unapply();
            } else {
                child->GotoFull(0.0, CallbackMode::None);
            }
            if (killed) return;
        }
        // Set on children that have not started or were killed, too.
        if (child) child->sweepAtStart = true;
    }
    sweepAtStart = true;
}

}  // namespace engine
