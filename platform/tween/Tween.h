#pragma once

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenId.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenNode.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

// Watches `object` for the tween; as a target it also becomes a bulk-control key (a component's object too).
void BindTweenLifetime(TweenNode& node, const Object* object, bool asTarget);

// A weak handle to a tween or sequence. It goes stale (tests false, every call a no-op) once the tween is
// killed, which a completed auto-kill tween is.
class TweenHandle {
public:
    TweenHandle() = default;

    explicit operator bool() const { return node() != nullptr; }
    bool operator==(const TweenHandle&) const = default;

    bool IsPlaying() const;
    bool IsComplete() const;
    bool IsNested() const;
    // Seconds played, delay excluded; with loops, across all of them.
    double Elapsed(bool includeLoops = true) const;
    double Duration(bool includeLoops = true) const;
    int CompletedLoops() const;
    int Loops() const;

    // Kill(false) skips OnComplete; Kill(true) completes first (an endless loop cannot complete). OnKill fires.
    void Kill(bool complete = false) const;
    // Jumps to the end and fires OnComplete; sequence callbacks on the way only with `withCallbacks`.
    void Complete(bool withCallbacks = false) const;
    void Restart(bool includeDelay = true) const;
    // Plays a kept root tween (`SetAutoKill(false)`) again as if just made: start values are read anew at the
    // next advance and OnStart fires again, so a pooled effect reuses its sequence instead of building one.
    void Replay() const;
    void Rewind(bool includeDelay = true) const;
    void Pause() const;
    void Play() const;
    void TogglePause() const;
    // Moves to a time (loops included) without firing callbacks.
    void Goto(double seconds, bool andPlay = false) const;

    TweenNode* node() const { return TweenManager::Instance().Resolve(slot_, generation_); }

protected:
    explicit TweenHandle(TweenNode* n);

private:
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

// The options every tween and sequence takes, chainable: each returns the handle again.
template <class Self>
class TweenOptions : public TweenHandle {
public:
    using TweenHandle::TweenHandle;

    // Nested tweens turn their delay into placement when added, so set it first.
    Self SetDelay(float seconds) const {
        return With([&](TweenNode& n) {
            if (n.startFired || n.parent) return;
            n.delay = seconds;
            n.delayComplete = seconds <= 0.0f;
        });
    }
    Self SetEase(Ease ease) const {
        return With([&](TweenNode& n) { n.ease = ease; });
    }
    // Back overshoot, elastic amplitude or flash count.
    Self SetEase(Ease ease, float overshootOrAmplitude) const {
        return With([&](TweenNode& n) {
            n.ease = ease;
            n.overshootOrAmplitude = overshootOrAmplitude;
        });
    }
    Self SetEase(Ease ease, float amplitude, float period) const {
        return With([&](TweenNode& n) {
            n.ease = ease;
            n.overshootOrAmplitude = amplitude;
            n.period = period;
        });
    }
    Self SetEase(const AnimationCurve& curve) const {
        return With([&](TweenNode& n) {
            n.ease = Ease::Curve;
            n.curve = std::make_shared<AnimationCurve>(curve);
        });
    }
    // -1 repeats without end.
    Self SetLoops(int loops, LoopType type = LoopType::Restart) const {
        return With([&](TweenNode& n) {
            if (n.startFired || n.parent) return;
            n.loops = loops == 0 ? 1 : loops;
            n.loopType = type;
        });
    }
    // The end value is an offset from the start value read when the tween starts.
    Self SetRelative(bool relative = true) const {
        return With([&](TweenNode& n) { n.relative = relative; });
    }
    // Runs from the given value back to the current one; the target jumps to the given value at once.
    Self From(bool relative = false) const {
        return With([&](TweenNode& n) { n.ApplyFrom(relative); });
    }
    Self SetSnapping(bool snapping = true) const {
        return With([&](TweenNode& n) { n.snapping = snapping; });
    }
    Self SetAutoKill(bool autoKill = true) const {
        return With([&](TweenNode& n) { n.autoKill = autoKill; });
    }
    // Real time instead of the game's scaled time (roots only; nested tweens follow their root).
    Self SetUpdate(bool ignoreTimeScale) const {
        return With([&](TweenNode& n) { n.ignoreTimeScale = ignoreTimeScale; });
    }
    Self SetTimeScale(float scale) const {
        return With([&](TweenNode& n) { n.timeScale = scale; });
    }
    Self SetId(TweenId id) const {
        return With([&](TweenNode& n) { n.id = std::move(id); });
    }

    // Ties the tween to an object's lifetime and makes it reachable by Tweens::Kill(object).
    template <class T>
    Self SetTarget(const T* target) const {
        return BindLifetime(detail::AsObject(target), true);
    }
    template <class T>
    Self SetTarget(const Ref<T>& target) const {
        return SetTarget(target.get());
    }
    // Ties the tween to an object's lifetime only.
    template <class T>
    Self SetLink(const T* link) const {
        return BindLifetime(detail::AsObject(link), false);
    }
    template <class T>
    Self SetLink(const Ref<T>& link) const {
        return SetLink(link.get());
    }

    Self OnStart(std::function<void()> fn) const {
        return With([&](TweenNode& n) { n.onStart = std::move(fn); });
    }
    Self OnUpdate(std::function<void()> fn) const {
        return With([&](TweenNode& n) { n.onUpdate = std::move(fn); });
    }
    Self OnStepComplete(std::function<void()> fn) const {
        return With([&](TweenNode& n) { n.onStepComplete = std::move(fn); });
    }
    Self OnComplete(std::function<void()> fn) const {
        return With([&](TweenNode& n) { n.onComplete = std::move(fn); });
    }
    Self OnKill(std::function<void()> fn) const {
        return With([&](TweenNode& n) { n.onKill = std::move(fn); });
    }
    Self OnWaypointChange(std::function<void(int)> fn) const {
        return With([&](TweenNode& n) { n.onWaypointChange = std::move(fn); });
    }

private:
    template <class Fn>
    Self With(Fn&& fn) const {
        if (TweenNode* n = node()) fn(*n);
        return static_cast<const Self&>(*this);
    }

    Self BindLifetime(const Object* object, bool asTarget) const {
        return With([&](TweenNode& n) { BindTweenLifetime(n, object, asTarget); });
    }
};

class Tween final : public TweenOptions<Tween> {
public:
    Tween() = default;
    explicit Tween(TweenNode* n) : TweenOptions<Tween>(n) {}
};

class Sequence final : public TweenOptions<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(TweenNode* n);

    // Adds at the end: after the latest end of everything added so far.
    Sequence Append(const TweenHandle& tween) const;
    // Adds at the start of the item added last; the sequence ends with the longer.
    Sequence Join(const TweenHandle& tween) const;
    // Adds at an absolute time from the sequence's start.
    Sequence Insert(float atSeconds, const TweenHandle& tween) const;
    // Adds at the start, moving everything else later.
    Sequence Prepend(const TweenHandle& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence PrependInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> callback) const;
    Sequence InsertCallback(float atSeconds, std::function<void()> callback) const;

    operator Tween() const { return Tween(node()); }  // NOLINT: a sequence is a tween

private:
    SequenceNode* sequence() const;
    Sequence Add(const TweenHandle& tween, const std::function<bool(SequenceNode&, TweenNode*)>& place) const;
};

}  // namespace engine
