#pragma once

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/GameCall.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenId.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>

namespace engine {

class SequenceNode;
class TweenManager;

enum class LoopType { Restart = 0, Yoyo = 1, Incremental = 2 };

// Which callbacks a move fires: none (rewinds, seeks), the tweens' own events only, or also the callbacks placed
// in sequences.
enum class CallbackMode { None, TweenEvents, All };

// One tween, sequence or interval as the manager runs it. Time is kept as (completed loops, position in the
// loop); every move, per frame or by control, goes through GotoFull so callbacks fire the same way either way.
class TweenNode {
public:
    static constexpr double kTimeEpsilon = 1e-5;
    static constexpr double kInfinite = std::numeric_limits<double>::infinity();

    virtual ~TweenNode() = default;

    // Node memory is recycled by size: effects start and finish short tweens by the hundred every second.
    // The sized delete below is its pair: an unsized one would be chosen first and lose the block's size.
    static void* operator new(std::size_t size);  // NOLINT(misc-new-delete-overloads)
    static void operator delete(void* memory, std::size_t size) noexcept;

    virtual bool IsSequence() const { return false; }
    // Reads start values; false means the target is gone and the tween must end silently.
    virtual bool Startup() { return true; }
    // Puts the target at the given state (tweeners only).
    virtual void ApplyState(int /*loop*/, double /*position*/, bool /*complete*/) {}
    // Sweeps a sequence's timeline over part of one loop, firing what it passes (sequences only).
    virtual void SweepLoop(int /*loop*/, double /*from*/, double /*to*/, bool /*includeStart*/, CallbackMode /*mode*/) {
    }
    // Returns a sequence's children to the start of `loop`, silently (restart and incremental loops).
    virtual void RewindChildren(int /*loop*/) {}
    // Moves the start and end of this tween by `runs` times what one whole run of it changes (an incremental
    // parent starting another loop where the last one ended).
    virtual void ShiftRuns(float runs) { runShift += runs; }
    virtual void ApplyFrom(bool /*relative*/) {}
    // Liveness of the objects the tween touches; false kills the whole tween tree silently.
    virtual bool AreBindingsAlive() const;

    // Moves to `target` seconds from the start (loops included); false if the tween was killed on the way.
    bool GotoFull(double target, CallbackMode mode);
    // A root tween's frame step.
    void Advance(double dt);
    void Rewind(bool includeDelay);
    // Back to a never-run state with the same settings, callbacks and children: start values are read again
    // at the next advance (a kept tween replayed for a pooled effect).
    virtual void ResetToUnstarted();
    // Puts a completed zero-length tween back to its start state, silently (a sequence rewinding past it).
    void Unapply();

    double FullDuration() const;
    double FullPosition() const;
    float EvaluateEase(float t) const;
    TweenNode* Root();

    // Settings.
    double duration = 0.0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    double delay = 0.0;
    Ease ease = Ease::Unset;
    float overshootOrAmplitude = Easing::kDefaultOvershoot;
    float period = 0.0f;
    std::shared_ptr<const AnimationCurve> curve;
    bool autoKill = true;
    bool ignoreTimeScale = false;
    bool relative = false;
    bool snapping = false;
    float timeScale = 1.0f;
    TweenId id;
    // The tween never touches these once they are gone: it is killed silently first.
    Ref<Object> target;
    Ref<Object> link;
    int targetId = 0;
    int targetOwnerId = 0;  // the object of a component target
    bool hasTarget = false;
    bool hasLink = false;

    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onStepComplete;
    std::function<void()> onComplete;
    std::function<void()> onKill;
    std::function<void(int)> onWaypointChange;

    // State.
    SequenceNode* parent = nullptr;
    bool killed = false;
    bool playing = true;
    bool delayComplete = true;
    bool startupDone = false;
    bool startFired = false;
    bool complete = false;
    bool sweepAtStart = true;
    double elapsedDelay = 0.0;
    int completedLoops = 0;
    double position = 0.0;
    float runShift = 0.0f;  // whole runs added by incremental parent sequences
    uint32_t slot = 0;
    uint64_t creation = 0;  // order of creation among all tweens
    bool parked = false;    // a finished kept root out of the frame step
    uint32_t parkIndex = 0;

protected:
    // Fires a callback (one that throws is logged); false if it killed this tween.
    bool Fire(const std::function<void()>& fn, std::string_view name) {
        if (fn) GameCall::Run(name, fn);
        return !killed;
    }

private:
    void Decompose(double target, int& loop, double& pos, bool& isComplete) const;
};

// A tween of nothing: intervals and delayed calls.
class EmptyTween final : public TweenNode {};

}  // namespace engine
