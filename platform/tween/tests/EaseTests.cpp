#include "platform/engine/AnimationCurve.h"
#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kS = Easing::kDefaultOvershoot;

struct EaseCase {
    Ease ease;
    float at0;
    float atHalf;
    float at1;
};

// Each value from the closed form of the curve at t = 0.5.
const EaseCase kCases[] = {
    {Ease::Linear, 0, 0.5f, 1},
    {Ease::Unset, 0, 0.75f, 1},
    {Ease::InSine, 0, 1 - std::cos(kPi / 4), 1},
    {Ease::OutSine, 0, std::sin(kPi / 4), 1},
    {Ease::InOutSine, 0, 0.5f, 1},
    {Ease::InQuad, 0, 0.25f, 1},
    {Ease::OutQuad, 0, 0.75f, 1},
    {Ease::InOutQuad, 0, 0.5f, 1},
    {Ease::InCubic, 0, 0.125f, 1},
    {Ease::OutCubic, 0, 0.875f, 1},
    {Ease::InOutCubic, 0, 0.5f, 1},
    {Ease::InQuart, 0, 0.0625f, 1},
    {Ease::OutQuart, 0, 0.9375f, 1},
    {Ease::InOutQuart, 0, 0.5f, 1},
    {Ease::InQuint, 0, 0.03125f, 1},
    {Ease::OutQuint, 0, 0.96875f, 1},
    {Ease::InOutQuint, 0, 0.5f, 1},
    {Ease::InExpo, 0, 1.0f / 32, 1},
    {Ease::OutExpo, 0, 1 - 1.0f / 32, 1},
    {Ease::InOutExpo, 0, 0.5f, 1},
    {Ease::InCirc, 0, 1 - std::sqrt(0.75f), 1},
    {Ease::OutCirc, 0, std::sqrt(0.75f), 1},
    {Ease::InOutCirc, 0, 0.5f, 1},
    // Amplitude 1.70158 > 1: phase s = p / 2pi * asin(1 / a), p = 0.3 (in/out) or 0.45 (in-out).
    {Ease::InElastic, 0,
     -(kS* std::pow(2.0f, -5.0f) * std::sin((-0.5f - 0.3f / (2 * kPi) * std::asin(1 / kS)) * 2 * kPi / 0.3f)), 1},
    {Ease::OutElastic, 0,
     kS* std::pow(2.0f, -5.0f) * std::sin((0.5f - 0.3f / (2 * kPi) * std::asin(1 / kS)) * 2 * kPi / 0.3f) + 1, 1},
    {Ease::InOutElastic, 0, 0.5f * kS* std::sin((0.0f - 0.45f / (2 * kPi) * std::asin(1 / kS)) * 2 * kPi / 0.45f) + 1,
     1},
    {Ease::InBack, 0, 0.125f * (kS + 1) - 0.25f * kS, 1},
    {Ease::OutBack, 0, 1 + (kS + 1) * -0.125f + kS * 0.25f, 1},
    {Ease::InOutBack, 0, 0.5f, 1},
    {Ease::InBounce, 0, 1 - (7.5625f * (0.5f - 1.5f / 2.75f) * (0.5f - 1.5f / 2.75f) + 0.75f), 1},
    {Ease::OutBounce, 0, 7.5625f * (0.5f - 1.5f / 2.75f) * (0.5f - 1.5f / 2.75f) + 0.75f, 1},
    {Ease::InOutBounce, 0, 0.5f, 1},
    // Flash counts round 1.70158 to two legs: up to the end at half time, back to the start.
    {Ease::Flash, 0, 1, 0},
    {Ease::InFlash, 0, 1, 0},
    {Ease::OutFlash, 0, 1, 0},
    {Ease::InOutFlash, 0, 1, 0},
};

TEST(Easing, EachEaseAtZeroHalfAndOneMatchesItsFormula) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(Easing::Name(c.ease)));
        EXPECT_NEAR(Easing::Evaluate(c.ease, 0.0f), c.at0, 1e-5f);
        EXPECT_NEAR(Easing::Evaluate(c.ease, 0.5f), c.atHalf, 1e-5f);
        EXPECT_NEAR(Easing::Evaluate(c.ease, 1.0f), c.at1, 1e-5f);
    }
}

TEST(Easing, FlashCountAndNamesRoundTrip) {
    // Three flashes end at the end value; the first leg peaks at a third of the time.
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 1.0f, 3.0f), 1.0f, 1e-6f);
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 1.0f / 3.0f, 3.0f), 1.0f, 1e-5f);
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 0.5f, 3.0f), 0.5f, 1e-5f);
    for (const auto& c : kCases) EXPECT_EQ(Easing::FromName(Easing::Name(c.ease)), c.ease);
    EXPECT_FALSE(Easing::FromName("Wobble").has_value());
}

TEST(AnimationCurve, EmptyIsZeroAndOutsideTheKeysIsClamped) {
    AnimationCurve none;
    EXPECT_EQ(none.Evaluate(0.3f), 0.0f);
    AnimationCurve line = AnimationCurve::Linear(0, 2, 1, 4);
    EXPECT_NEAR(line.Evaluate(-5), 2, 1e-6f);
    EXPECT_NEAR(line.Evaluate(0.25f), 2.5f, 1e-5f);
    EXPECT_NEAR(line.Evaluate(9), 4, 1e-6f);
    AnimationCurve one({Keyframe(0.5f, 7)});
    EXPECT_EQ(one.Evaluate(0), 7);
    EXPECT_EQ(one.Evaluate(1), 7);
}

TEST(AnimationCurve, HermiteAndWeightedKeys) {
    // Flat tangents: smoothstep 3u^2 - 2u^3.
    AnimationCurve smooth({Keyframe(0, 0), Keyframe(2, 1)});
    EXPECT_NEAR(smooth.Evaluate(0.5f), 3 * 0.0625f - 2 * 0.015625f, 1e-5f);
    // Weights of one third reproduce the unweighted curve.
    AnimationCurve thirds({Keyframe(0, 0, 0, 2, 0, 1.0f / 3), Keyframe(1, 1, 0.5f, 0, 1.0f / 3, 0)});
    AnimationCurve plain({Keyframe(0, 0, 0, 2), Keyframe(1, 1, 0.5f, 0)});
    for (float t : {0.1f, 0.4f, 0.7f, 0.95f}) EXPECT_NEAR(thirds.Evaluate(t), plain.Evaluate(t), 1e-4f);
    // A heavy out-weight pulls the curve towards its out tangent for longer.
    AnimationCurve heavy({Keyframe(0, 0, 0, 0, 0, 0.9f), Keyframe(1, 1, 0, 0, 0.1f, 0)});
    EXPECT_LT(heavy.Evaluate(0.5f), plain.Evaluate(0.5f));
    // An infinite tangent is a step.
    AnimationCurve step({Keyframe(0, 1, 0, INFINITY), Keyframe(1, 5)});
    EXPECT_EQ(step.Evaluate(0.99f), 1);
    EXPECT_EQ(step.Evaluate(1.0f), 5);
}

}  // namespace
}  // namespace engine
