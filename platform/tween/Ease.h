#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Values are stable: data files store eases by name, code by enumerator.
enum class Ease {
    Unset = 0,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
    Curve,  // set by SetEase(AnimationCurve); evaluated by the tween, not here
};

// The standard easing functions over normalised time.
class Easing {
public:
    static constexpr float kDefaultOvershoot = 1.70158f;
    static constexpr Ease kDefault = Ease::OutQuad;

    // t in 0..1. `overshootOrAmplitude` is the back overshoot, the elastic amplitude or the flash count; `period`
    // is the elastic period as a fraction of the duration (0 picks the usual one). Unset eases as the default.
    static float Evaluate(Ease ease, float t, float overshootOrAmplitude = kDefaultOvershoot, float period = 0.0f);

    static std::string_view Name(Ease ease);
    static std::optional<Ease> FromName(std::string_view name);
};

}  // namespace engine
