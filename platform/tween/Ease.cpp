/*
 * Maps normalised time to eased progress. Evaluate uses the enumerator's value as an index into
 * kEases, whose entries share one signature and pass on just the parameters their curve reads.
 * Apart from flashes with an even count, the curves run from 0 to 1; the in/out power, back,
 * elastic and bounce forms join two halves at 0.5, and back and elastic curves can leave the 0..1
 * range on the way. The same table supplies the names for Name, FromName and EnumNames.
 */
#include "platform/tween/Ease.h"

#include "platform/engine/EnumNames.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <typeindex>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;

float Pow(float b, float e) {
    return std::pow(b, e);
}

float PowerIn(float t, float n) {
    return Pow(t, n);
}
// PowerIn turned round, 1 - PowerIn(1 - t). With n = 2, t = 0.25 gives 1 - 0.5625 = 0.4375.
float PowerOut(float t, float n) {
    return 1.0f - Pow(1.0f - t, n);
}
// The factor 2^(n-1) brings the first half to 0.5 at t = 0.5, where the second takes over. With n
// = 2, t = 0.25 gives 2 * 0.0625 = 0.125 and t = 0.75 gives 1 - 0.25 * 0.5 = 0.875.
float PowerInOut(float t, float n) {
    return t < 0.5f ? Pow(2.0f, n - 1.0f) * Pow(t, n) : 1.0f - Pow(-2.0f * t + 2.0f, n) * 0.5f;
}

// Four parabolas, one per bounce. As n equals d squared, the first reaches 1 at t = 1/d; each
// later one is centred by shifting t and lifted so that it touches 1 where it meets its neighbour.
// At t = 0.5 the second gives about 0.0156 + 0.75 = 0.7656.
float BounceOut(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Penner's elastic over unit time: amplitude below 1 is raised to 1 with a quarter-period phase.
struct ElasticShape {
    float a;
    float p;
    float s;
    // The period must be above 0, since Wave divides by it; the callers replace other values
    // first.
    ElasticShape(float amplitude, float period) : a(amplitude), p(period) {
        if (a < 1.0f) {
            a = 1.0f;
            s = p / 4.0f;
        } else {
            // This phase makes a * Wave(0) equal -1, so ElasticOut starts from 0 and ElasticIn
            // arrives at 1. The quarter period above does the same for a = 1.
            s = p / (2.0f * kPi) * std::asin(1.0f / a);
        }
    }
    float Wave(float u) const { return std::sin((u - s) * (2.0f * kPi) / p); }
};

float ElasticIn(float t, float amp, float period) {
    // The ends are fixed because the wave has not died out there: at t = 0 its factor is still
    // 2^-10.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    ElasticShape e(amp, period > 0.0f ? period : 0.3f);
    return -(e.a * Pow(2.0f, 10.0f * (t - 1.0f)) * e.Wave(t - 1.0f));
}
float ElasticOut(float t, float amp, float period) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    ElasticShape e(amp, period > 0.0f ? period : 0.3f);
    return e.a * Pow(2.0f, -10.0f * t) * e.Wave(t) + 1.0f;
}
float ElasticInOut(float t, float amp, float period) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    ElasticShape e(amp, period > 0.0f ? period : 0.45f);
    // u runs from -1 to 1. At u = 0 both branches give 0.5, because a * Wave(0) is -1.
    float u = t * 2.0f - 1.0f;
    if (u < 0.0f) return -0.5f * e.a * Pow(2.0f, 10.0f * u) * e.Wave(u);
    return 0.5f * e.a * Pow(2.0f, -10.0f * u) * e.Wave(u) + 1.0f;
}

// Negative while t is below s / (s + 1), about 0.63 for the default overshoot; t = 0.5 gives about
// -0.088.
float BackIn(float t, float s) {
    return t * t * ((s + 1.0f) * t - s);
}
// BackIn turned round, so it passes 1 and comes back: about 1.088 at t = 0.5.
float BackOut(float t, float s) {
    float u = t - 1.0f;
    return u * u * ((s + 1.0f) * u + s) + 1.0f;
}
float BackInOut(float t, float s) {
    float k = s * 1.525f;
    float u = 2.0f * t;
    // The halves meet at 0.5 whatever k is; k just sets how far they overshoot.
    if (u < 1.0f) return 0.5f * (u * u * ((k + 1.0f) * u - k));
    u -= 2.0f;
    return 0.5f * (u * u * ((k + 1.0f) * u + k) + 2.0f);
}

// Flashes: a triangle wave between start (0) and end (1), one leg per flash, so an even count ends where it began.
// The in/out variants shape each leg.
float FlashWave(float t, float count, float (*leg)(float)) {
    // The default overshoot of 1.70158 rounds to 2 legs, which end at 0. A count below 1 becomes
    // one leg.
    int n = std::max(1, static_cast<int>(std::lround(count)));
    if (t <= 0.0f) return 0.0f;
    float x = std::min(t, 1.0f) * static_cast<float>(n);
    // Rounding up gives a boundary to the leg that ends there. With n = 4 and t = 0.3, x is 1.2,
    // step is 2 and the linear leg is at 0.2, so the falling leg returns 0.8.
    int step = static_cast<int>(std::ceil(x));
    float local = leg(x - static_cast<float>(step - 1));
    return step % 2 == 1 ? local : 1.0f - local;
}
float LegLinear(float u) {
    return u;
}
float LegIn(float u) {
    return u * u;
}
float LegOut(float u) {
    return 1.0f - (1.0f - u) * (1.0f - u);
}
float LegInOut(float u) {
    return PowerInOut(u, 2.0f);
}

using EaseFn = float (*)(float t, float s, float p);

struct EaseEntry {
    Ease ease;
    std::string_view name;
    EaseFn fn;
};

// The order must follow the enumerators of Ease, because Evaluate and Name index by value. A new
// ease goes in at the same place in both, and the array size grows with it.
const std::array<EaseEntry, 37> kEases = {{
    {Ease::Unset, "Unset", [](float t, float, float) { return PowerOut(t, 2.0f); }},
    {Ease::Linear, "Linear", [](float t, float, float) { return t; }},
    {Ease::InSine, "InSine", [](float t, float, float) { return 1.0f - std::cos(t * kPi * 0.5f); }},
    {Ease::OutSine, "OutSine", [](float t, float, float) { return std::sin(t * kPi * 0.5f); }},
    {Ease::InOutSine, "InOutSine", [](float t, float, float) { return -0.5f * (std::cos(kPi * t) - 1.0f); }},
    {Ease::InQuad, "InQuad", [](float t, float, float) { return PowerIn(t, 2.0f); }},
    {Ease::OutQuad, "OutQuad", [](float t, float, float) { return PowerOut(t, 2.0f); }},
    {Ease::InOutQuad, "InOutQuad", [](float t, float, float) { return PowerInOut(t, 2.0f); }},
    {Ease::InCubic, "InCubic", [](float t, float, float) { return PowerIn(t, 3.0f); }},
    {Ease::OutCubic, "OutCubic", [](float t, float, float) { return PowerOut(t, 3.0f); }},
    {Ease::InOutCubic, "InOutCubic", [](float t, float, float) { return PowerInOut(t, 3.0f); }},
    {Ease::InQuart, "InQuart", [](float t, float, float) { return PowerIn(t, 4.0f); }},
    {Ease::OutQuart, "OutQuart", [](float t, float, float) { return PowerOut(t, 4.0f); }},
    {Ease::InOutQuart, "InOutQuart", [](float t, float, float) { return PowerInOut(t, 4.0f); }},
    {Ease::InQuint, "InQuint", [](float t, float, float) { return PowerIn(t, 5.0f); }},
    {Ease::OutQuint, "OutQuint", [](float t, float, float) { return PowerOut(t, 5.0f); }},
    {Ease::InOutQuint, "InOutQuint", [](float t, float, float) { return PowerInOut(t, 5.0f); }},
    {Ease::InExpo, "InExpo", [](float t, float, float) { return t <= 0.0f ? 0.0f : Pow(2.0f, 10.0f * t - 10.0f); }},
    {Ease::OutExpo, "OutExpo", [](float t, float, float) { return t >= 1.0f ? 1.0f : 1.0f - Pow(2.0f, -10.0f * t); }},
    {Ease::InOutExpo, "InOutExpo",
     [](float t, float, float) {
         // The formula alone gives 2^-10 / 2, about 0.0005, at t = 0 and falls as far short of 1
         // at the end.
         if (t <= 0.0f) return 0.0f;
         if (t >= 1.0f) return 1.0f;
         return t < 0.5f ? Pow(2.0f, 20.0f * t - 10.0f) * 0.5f : (2.0f - Pow(2.0f, -20.0f * t + 10.0f)) * 0.5f;
     }},
    {Ease::InCirc, "InCirc", [](float t, float, float) { return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t)); }},
    {Ease::OutCirc, "OutCirc",
     [](float t, float, float) { return std::sqrt(std::max(0.0f, 1.0f - (t - 1.0f) * (t - 1.0f))); }},
    {Ease::InOutCirc, "InOutCirc",
     [](float t, float, float) {
         // The max calls keep the roots real for a t well outside 0..1: t = -1 makes u * u equal
         // 4.
         float u = 2.0f * t;
         return t < 0.5f ? 0.5f * (1.0f - std::sqrt(std::max(0.0f, 1.0f - u * u)))
                         : 0.5f * (std::sqrt(std::max(0.0f, 1.0f - (u - 2.0f) * (u - 2.0f))) + 1.0f);
     }},
    {Ease::InElastic, "InElastic", [](float t, float s, float p) { return ElasticIn(t, s, p); }},
    {Ease::OutElastic, "OutElastic", [](float t, float s, float p) { return ElasticOut(t, s, p); }},
    {Ease::InOutElastic, "InOutElastic", [](float t, float s, float p) { return ElasticInOut(t, s, p); }},
    {Ease::InBack, "InBack", [](float t, float s, float) { return BackIn(t, s); }},
    {Ease::OutBack, "OutBack", [](float t, float s, float) { return BackOut(t, s); }},
    {Ease::InOutBack, "InOutBack", [](float t, float s, float) { return BackInOut(t, s); }},
    {Ease::InBounce, "InBounce", [](float t, float, float) { return 1.0f - BounceOut(1.0f - t); }},
    {Ease::OutBounce, "OutBounce", [](float t, float, float) { return BounceOut(t); }},
    {Ease::InOutBounce, "InOutBounce",
     [](float t, float, float) {
         // Two half-size bounces, the first turned round: t = 0.25 gives 0.5 * (1 - 0.7656), about
         // 0.117.
         return t < 0.5f ? 0.5f * (1.0f - BounceOut(1.0f - 2.0f * t)) : 0.5f * (1.0f + BounceOut(2.0f * t - 1.0f));
     }},
    {Ease::Flash, "Flash", [](float t, float s, float) { return FlashWave(t, s, LegLinear); }},
    {Ease::InFlash, "InFlash", [](float t, float s, float) { return FlashWave(t, s, LegIn); }},
    {Ease::OutFlash, "OutFlash", [](float t, float s, float) { return FlashWave(t, s, LegOut); }},
    {Ease::InOutFlash, "InOutFlash", [](float t, float s, float) { return FlashWave(t, s, LegInOut); }},
    {Ease::Curve, "Curve", [](float t, float, float) { return t; }},
}};

// Data files may name eases ("OutQuad") as well as number them.
[[maybe_unused]] const bool kEaseNamesRegistered = [] {
    // Reads kEases during static initialisation, so this has to stay below the table.
    EnumNames::Table names;
    for (const auto& e : kEases) names.emplace_back(std::string(e.name), static_cast<std::int64_t>(e.ease));
    EnumNames::Register(std::type_index(typeid(Ease)), std::move(names));
    return true;
}();

}  // namespace

float Easing::Evaluate(Ease ease, float t, float overshootOrAmplitude, float period) {
    // A negative value becomes a huge index, so the one test catches both ends.
    auto index = static_cast<size_t>(ease);
    if (index >= kEases.size()) index = static_cast<size_t>(kDefault);
    return kEases[index].fn(t, overshootOrAmplitude, period);
}

std::string_view Easing::Name(Ease ease) {
    auto index = static_cast<size_t>(ease);
    // A value outside the table is called Unset while Evaluate gives it OutQuad; both names stand
    // for the same curve.
    return index < kEases.size() ? kEases[index].name : std::string_view("Unset");
}

std::optional<Ease> Easing::FromName(std::string_view name) {
    for (const auto& e : kEases) {
        // The match is exact, including case: "outquad" finds nothing.
        if (e.name == name) return e.ease;
    }
    return std::nullopt;
}

}  // namespace engine
