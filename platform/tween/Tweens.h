#pragma once

#include "platform/tween/Tween.h"
#include "platform/tween/Tweeners.h"

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

// Entry point of the tween library: creates tweens (they play at once and, by default, die when complete) and
// controls them in bulk by id or target. Tweens advance in the frame's tween step; one created before the step
// advances in it by the full frame.
class Tweens {
public:
    // Any value with + - and * float (float, double, Vector2/3/4, Color) and int (rounded half to even).
    template <class Getter, class Setter>
    static Tween To(Getter getter, Setter setter,
                    std::type_identity_t<std::decay_t<std::invoke_result_t<Getter&>>> endValue, float duration) {
        using T = std::decay_t<std::invoke_result_t<Getter&>>;
        auto* node = TweenManager::Instance().Create<ValueTweener<T>>(
            std::function<T()>(std::move(getter)), std::function<void(T)>(std::move(setter)), endValue, duration);
        return Tween(node);
    }

    // Rotation of a quaternion property to Euler angles.
    static Tween Rotate(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Vector3 euler,
                        float duration, RotateMode mode = RotateMode::Fast);
    // Turns by the angles, adding to whatever else turns the same property meanwhile.
    static Tween BlendableRotateBy(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                                   Vector3 by, float duration);
    // Random offsets of falling strength, ending at the start value. Randomness in degrees (0..180).
    static Tween Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
                       Vector3 strength, int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
    static Tween ShakeRotation(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                               float duration, Vector3 strength, int vibrato = 10, float randomness = 90.0f,
                               bool fadeOut = true);
    static Tween PunchRotation(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                               Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
    // A push towards `punch` that springs back and forth to rest; elasticity 0..1 is how far it swings back.
    static Tween Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch,
                       float duration, int vibrato = 10, float elasticity = 1.0f);
    // Cubic Bézier segments from the start value, followed at constant speed (10 subdivisions per segment).
    static Tween Path(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                      std::vector<BezierSegment> segments, float duration);
    // Types `text` in over the duration (rich-text tags whole and at no time).
    static Tween TypeText(std::function<void(const std::string&)> setter, const std::string& text, float duration,
                          bool richText = true);

    static engine::Sequence Sequence();
    // Calls back after `delay` seconds, of real time unless told otherwise.
    static Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = true);
    // A tween of nothing lasting `duration`, for waits in sequences.
    static Tween Interval(float duration);

    // Bulk control of root tweens whose id equals the key, or whose target is the key's object. Counts returned.
    static int Kill(const TweenId& idOrTarget, bool complete = false);
    static int Complete(const TweenId& idOrTarget, bool withCallbacks = false);
    static int Pause(const TweenId& idOrTarget);
    static int Play(const TweenId& idOrTarget);
    static int Restart(const TweenId& idOrTarget);
    static bool IsTweening(const TweenId& idOrTarget, bool alsoPaused = false);
    static int KillAll(bool complete = false);
    static int PauseAll();
    static int PlayAll();
    static int ActiveCount();

    // The library's own time scale, multiplying scaled and real-time tweens alike.
    static float timeScale();
    static void SetTimeScale(float scale);
    static void SetSeed(uint32_t seed);

    // One tween step; the runtime calls it every frame, tests may drive it directly.
    static void Update(double scaledDelta, double unscaledDelta);
    // Kills everything silently and restores the defaults (between tests).
    static void Clear();
};

}  // namespace engine
