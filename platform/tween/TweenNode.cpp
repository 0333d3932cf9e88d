/*
 * Moves a tween along its timeline and recycles node memory. Advance uses up the delay and then
 * hands the new time to GotoFull, which splits it into loop and position with Decompose, stores
 * and applies that state, sweeps the loops crossed and fires callbacks. A callback or setter can
 * kill the tween on the way, so GotoFull keeps checking and returns false when it had to stop. Its
 * callers need an open TweenManager::Busy scope, since the node is still read after the kill that
 * ends it.
 */
#include "platform/tween/TweenNode.h"

#include "platform/engine/EnumNames.h"
#include "platform/tween/SequenceNode.h"
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

namespace engine {

namespace {

// Freed node blocks by size class. Bounded per class, so a burst of tweens does not keep its memory for good.
constexpr std::size_t kBlockGrain = 16;
constexpr std::size_t kLargestBlock = 1024;
constexpr std::size_t kKeptPerClass = 8192;

// Rounds up: 40 bytes fall in class 3, with blocks of 48. Sizes up to 1024 give classes up to 64.
std::size_t BlockClass(std::size_t size) {
    return (size + kBlockGrain - 1) / kBlockGrain;
}

std::vector<void*>& FreeBlocks(std::size_t blockClass) {
    // Never destroyed: nodes may be freed from other statics' destructors at exit.
    static auto* lists = new std::vector<void*>[kLargestBlock / kBlockGrain + 1];
    return lists[blockClass];
}

}  // namespace

void* TweenNode::operator new(std::size_t size) {  // NOLINT(misc-new-delete-overloads)
    if (size > kLargestBlock) return ::operator new(size);
    std::vector<void*>& list = FreeBlocks(BlockClass(size));
    // Takes the whole class size, so a later node of another size in the same class can reuse the
    // block.
    if (list.empty()) return ::operator new(BlockClass(size) * kBlockGrain);
    void* block = list.back();
    list.pop_back();
    return block;
}

// The size must be the one given to operator new, or the block lands in the wrong class; a delete
// through a TweenNode pointer needs a virtual destructor for that.
void TweenNode::operator delete(void* memory, std::size_t size) noexcept {
    if (!memory) return;
    if (size <= kLargestBlock) {
        std::vector<void*>& list = FreeBlocks(BlockClass(size));
        if (list.size() < kKeptPerClass) {
            try {
                list.push_back(memory);
                return;
            } catch (const std::bad_alloc&) {
                // Out of memory for the list itself: the block goes back to the heap.
            }
        }
    }
    ::operator delete(memory);
}

ENGINE_REGISTER_ENUM_NAMES(LoopType, {{"Restart", LoopType::Restart},
                                      {"Yoyo", LoopType::Yoyo},
                                      {"Incremental", LoopType::Incremental}});

bool TweenNode::AreBindingsAlive() const {
    // A target or link that was never set does not count as gone.
    return (!hasTarget || target) && (!hasLink || link);
}

double TweenNode::FullDuration() const {
    if (duration <= 0.0) return 0.0;
    return loops < 0 ? kInfinite : duration * loops;
}

double TweenNode::FullPosition() const {
    // At completion completedLoops and position both count the last loop: 3 loops of 2 s would add
    // up to 3 * 2 + 2 = 8 instead of 6.
    if (complete) return FullDuration();
    return completedLoops * duration + position;
}

TweenNode* TweenNode::Root() {
    TweenNode* n = this;
    while (n->parent) n = n->parent;
    return n;
}

float TweenNode::EvaluateEase(float t) const {
    if (ease == Ease::Curve) {
        if (!curve || curve->length() == 0) return 0.0f;
        // The curve's own time span is the tween's.
        float span = (*curve)[curve->length() - 1].time;
        return curve->Evaluate(t * span);
    }
    if (ease == Ease::Unset && IsSequence()) return t;
    return Easing::Evaluate(ease, t, overshootOrAmplitude, period);
}

// With 3 loops of 2 s, a target of 5 gives loop 2 at 1, and 6 gives complete. pos stays 0 on
// completion; GotoFull uses the end of the last loop in its place.
void TweenNode::Decompose(double target, int& loop, double& pos, bool& isComplete) const {
    isComplete = false;
    pos = 0.0;
    if (duration <= 0.0) {
        loop = std::max(loops, 1);
        isComplete = true;
        return;
    }
    double full = FullDuration();
    if (target >= full - kTimeEpsilon) {
        loop = loops;
        isComplete = true;
        return;
    }
    loop = static_cast<int>(std::floor(target / duration));
    pos = target - loop * duration;
    if (pos >= duration - kTimeEpsilon) {
        ++loop;
        pos = 0.0;
    }
    pos = std::max(pos, 0.0);
}

bool TweenNode::GotoFull(double target, CallbackMode mode) {
    bool callbacks = mode != CallbackMode::None;
    if (killed) return false;
    if (!AreBindingsAlive()) {
        TweenManager::Instance().KillSilently(Root());
        return false;
    }
    target = std::clamp(target, 0.0, FullDuration());
    double current = FullPosition();
    bool forward = target >= current;
    if (!startupDone) {
        if (!forward) return true;
        if (!Startup()) {
            TweenManager::Instance().KillSilently(Root());
            return false;
        }
        startupDone = true;
    }
    // A silent seek does not count as starting: OnStart waits for the first real advance.
    if (forward && !startFired && callbacks) {
        startFired = true;
        if (!Fire(onStart, "tween OnStart")) return false;
    }

    int newLoop = 0;
    double newPos = 0.0;
    bool newComplete = false;
    Decompose(target, newLoop, newPos, newComplete);
    bool wasComplete = complete;
    int loopCount = std::max(loops, 1);
    // A completed tween stands at the end of its last loop: 3 loops of 2 s give loop 2 at 2, so
    // going back sweeps that loop as well.
    int loop = wasComplete ? loopCount - 1 : completedLoops;
    double pos = wasComplete ? duration : position;
    int endLoop = newComplete ? loopCount - 1 : newLoop;
    double endPos = newComplete ? std::max(duration, 0.0) : newPos;

    completedLoops = newComplete ? loopCount : newLoop;
    position = endPos;
    complete = newComplete;
    ApplyState(endLoop, endPos, newComplete);
    if (killed) return false;

    if (forward) {
        bool includeStart = sweepAtStart;
        // Going from loop 0 at 1.5 to loop 2 at 0.5 with 2 s loops sweeps 1.5 to 2, 0 to 2 and 0
        // to 0.5, with OnStepComplete after the first two.
        while (loop < endLoop) {
            SweepLoop(loop, pos, duration, includeStart, mode);
            if (killed) return false;
            if (callbacks && !Fire(onStepComplete, "tween OnStepComplete")) return false;
            ++loop;
            pos = 0.0;
            // A yoyo loop goes on from where the last one ended, so its start is not swept again;
            // the other types jump back and rewind their children first.
            includeStart = loopType != LoopType::Yoyo;
            if (includeStart) RewindChildren(loop);
        }
        SweepLoop(loop, pos, endPos, includeStart, mode);
        if (killed) return false;
        sweepAtStart = false;
        // The loop above stops short of the last loop, so its OnStepComplete fires here, and only
        // on first reaching the end.
        if (newComplete && !wasComplete && callbacks && !Fire(onStepComplete, "tween OnStepComplete")) return false;
    } else {
        while (loop > endLoop) {
            SweepLoop(loop, pos, 0.0, false, mode);
            if (killed) return false;
            --loop;
            pos = duration;
        }
        SweepLoop(loop, pos, endPos, false, mode);
        if (killed) return false;
    }

    if (callbacks && !Fire(onUpdate, "tween OnUpdate")) return false;
    if (newComplete && !wasComplete) {
        if (!parent) playing = false;
        if (callbacks && !Fire(onComplete, "tween OnComplete")) return false;
        if (!parent && autoKill) TweenManager::Instance().Kill(this, false);
    }
    return !killed;
}

void TweenNode::Advance(double dt) {
    if (!playing || killed || complete) return;
    if (!delayComplete) {
        elapsedDelay += dt;
        if (elapsedDelay < delay - kTimeEpsilon) return;
        // Time past the delay goes into the motion: a delay of 0.5 with 0.4 elapsed and a dt of
        // 0.3 leaves 0.2.
        dt = std::max(0.0, elapsedDelay - delay);
        elapsedDelay = delay;
        delayComplete = true;
    }
    GotoFull(FullPosition() + dt, CallbackMode::All);
}

// Puts the start state of a completed tween back without callbacks or sweeps; in other states it
// does nothing.
void TweenNode::Unapply() {
    if (killed || !startupDone || !complete) return;
    complete = false;
    completedLoops = 0;
    position = 0.0;
    ApplyState(0, 0.0, false);
}

// Unlike Rewind, this applies nothing to the target, and it makes the next forward move run
// Startup again.
void TweenNode::ResetToUnstarted() {
    playing = true;
    startupDone = false;
    startFired = false;
    complete = false;
    sweepAtStart = true;
    completedLoops = 0;
    position = 0.0;
    runShift = 0.0f;
    elapsedDelay = 0.0;
    delayComplete = delay <= 0.0;
}

void TweenNode::Rewind(bool includeDelay) {
    if (killed) return;
    if (startupDone) {
        if (complete) {
            // Leave the completed state through the timeline so children rewind too.
            complete = false;
            completedLoops = std::max(loops, 1) - 1;
            position = duration;
        }
        GotoFull(0.0, CallbackMode::None);
    }
    // Also covers zero-length tweens, which Decompose reports as complete even at 0. startFired
    // stays set, so OnStart does not fire a second time after a rewind.
    complete = false;
    completedLoops = 0;
    position = 0.0;
    sweepAtStart = true;
    if (includeDelay) {
        elapsedDelay = 0.0;
        delayComplete = delay <= 0.0;
    }
}

}  // namespace engine
