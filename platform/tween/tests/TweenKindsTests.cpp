/*
 * Runs rotations, shakes, punches, paths, typed text, curve eases and per-component values on
 * plain local variables, with no game objects involved. Each tween reads its start through a
 * getter and writes back through a setter, so a test only has to inspect its own variable after
 * `Run` has advanced the time. Most expected numbers are linear fractions of the distance, which
 * is why many tweens set a linear ease explicitly.
 */
#include "platform/tween/Tweens.h"
#include "tests/support/TweenFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using TweenKinds = testsupport::TweenFixture;

// The accessors capture `this`, so an instance must neither move nor go away while a tween can
// still call them.
struct Rotatable {
    Quaternion q = Quaternion::identity();
    std::function<Quaternion()> Get() {
        return [this] { return q; };
    }
    std::function<void(Quaternion)> Set() {
        return [this](Quaternion v) { q = v; };
    }
};

TEST_F(TweenKinds, RotateModesAndBlendableTurnsAddUp) {
    Rotatable fast, beyond;
    fast.q = Quaternion::Euler(0, 0, 350);
    Tweens::Rotate(fast.Get(), fast.Set(), {0, 0, 10}, 1).SetEase(Ease::Linear);
    Tweens::Rotate(beyond.Get(), beyond.Set(), {0, 0, 720}, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    Run(0.5);
    EXPECT_NEAR(fast.q.eulerAngles().z, 0.0f, 1e-2f);                               // 350 -> 10 the short way passes 0
    EXPECT_NEAR(Quaternion::Angle(beyond.q, Quaternion::identity()), 0.0f, 1e-2f);  // one full turn in
    Run(0.5);
    EXPECT_NEAR(fast.q.eulerAngles().z, 10.0f, 1e-2f);

    // Two blendable 90 degree turns at once end at 180; two plain ones towards 90 end at 90.
    Rotatable blend, plain;
    // Both pairs overlap completely. Each plain tween writes a whole rotation, so the later write
    // replaces the earlier one, while a blendable turn has to contribute only its own change for
    // 90 + 90 to reach 180.
    for (int i = 0; i < 2; ++i) {
        Tweens::BlendableRotateBy(blend.Get(), blend.Set(), {0, 0, 90}, 0.5f);
        Tweens::Rotate(plain.Get(), plain.Set(), {0, 0, 90}, 0.5f);
    }
    Run(0.5);
    EXPECT_NEAR(Quaternion::Angle(blend.q, Quaternion::Euler(0, 0, 180)), 0.0f, 0.05f);
    EXPECT_NEAR(Quaternion::Angle(plain.q, Quaternion::Euler(0, 0, 90)), 0.0f, 0.05f);
}

TEST_F(TweenKinds, ShakesAndPunchesEndExactlyAtTheStartAndReplayFromASeed) {
    // The seed is set before the shake is made, so it covers random numbers drawn at creation as
    // well as later. The run lasts as long as the shake, so the tween has ended before the
    // captured `p` and `seen` go out of scope.
    auto shakeOnce = [this](uint32_t seed) {
        Tweens::Clear();
        Tweens::SetSeed(seed);
        Vector3 p{1, 2, 3};
        std::vector<Vector3> seen;
        Tweens::Shake([&] { return p; }, [&](Vector3 v) { p = v; }, 0.5f, {1, 1, 0}, 20).OnUpdate([&] {
            seen.push_back(p);
        });
        Run(0.5);
        // Exact comparison on purpose: the last step must put back the stored start, not a sum of
        // offsets that carries rounding.
        EXPECT_EQ(p.x, 1.0f);
        EXPECT_EQ(p.y, 2.0f);
        EXPECT_EQ(p.z, 3.0f);
        return seen;
    };
    auto a = shakeOnce(7), b = shakeOnce(7);
    // A fatal check, because the loop below indexes `b` with the size of `a`.
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) EXPECT_TRUE(a[i] == b[i]);
    // Without this, a shake that never left its start would pass all the checks above.
    bool moved = false;
    for (const auto& v : a) moved = moved || Vector3::Distance(v, {1, 2, 3}) > 0.1f;
    EXPECT_TRUE(moved);

    Rotatable r;
    r.q = Quaternion::Euler(10, 20, 30);
    Quaternion rest = r.q;
    Tweens::ShakeRotation(r.Get(), r.Set(), 0.4f, {0.1f, 0.1f, 0.1f}, 20);
    Vector3 s{1, 1, 1};
    Tweens::Punch([&] { return s; }, [&](Vector3 v) { s = v; }, {0.5f, 0.5f, 0}, 0.4f);
    Run(0.2);
    EXPECT_GT(Vector3::Distance(s, {1, 1, 1}), 0.0f);
    Run(0.2);
    EXPECT_EQ(r.q.x, rest.x);
    EXPECT_EQ(r.q.w, rest.w);
    EXPECT_TRUE(s == Vector3(1, 1, 1));
}

TEST_F(TweenKinds, BezierPathRunsAtConstantSpeedAndReportsWaypoints) {
    Vector3 p{0, 0, 0};
    std::vector<int> waypoints;
    // A straight line drawn as a Bézier with bunched control points: the parameter speeds up and slows down,
    // the distance must not.
    std::vector<BezierSegment> path{{{0.1f, 0, 0}, {0.2f, 0, 0}, {10, 0, 0}}, {{10, 2, 0}, {10, 8, 0}, {10, 10, 0}}};
    // The path starts at the getter's value, (0, 0, 0), and each segment lists two control points
    // and its end. Both segments are 10 long, so 20 units in 2 s is 10 per second: 0.5 s gives x =
    // 5, and 1.5 s gives 15 units, which is 5 up the second segment.
    Tweens::Path([&] { return p; }, [&](Vector3 v) { p = v; }, path, 2)
        .SetEase(Ease::Linear)
        .OnWaypointChange([&](int i) { waypoints.push_back(i); });
    Run(0.5);
    EXPECT_NEAR(p.x, 5.0f, 0.05f);
    // The start counts as waypoint 0 and is reported once the path runs; 1 is the joint between
    // the segments and 2 the end.
    EXPECT_EQ(waypoints, std::vector<int>{0});
    Run(1.0);
    EXPECT_NEAR(p.x, 10.0f, 1e-3f);
    EXPECT_NEAR(p.y, 5.0f, 0.05f);
    Run(0.5);
    EXPECT_TRUE(p == Vector3(10, 10, 0));
    EXPECT_EQ(waypoints, (std::vector<int>{0, 1, 2}));
}

TEST_F(TweenKinds, TypedTextKeepsTagsWholeAndTakesNoTimeForThem) {
    std::string shown;
    // Five letters, a space and two ideographs make 8 characters, so 0.8 s gives each 0.1 s. The
    // ideographs take several bytes each in UTF-8, so counting bytes would upset the timing. The
    // closing tag is present from the first letter on, which keeps the markup balanced.
    Tweens::TypeText([&](const std::string& s) { shown = s; }, "<color=#ff0000>Hello</color> 世界", 0.8f);
    Run(0.1);  // 1 of 8 visible characters
    EXPECT_EQ(shown, "<color=#ff0000>H</color>");
    Run(0.5);  // 6 of 8
    EXPECT_EQ(shown, "<color=#ff0000>Hello</color> ");
    Run(0.2);
    EXPECT_EQ(shown, "<color=#ff0000>Hello</color> 世界");
    // Without rich text, the brackets are characters like any other.
    Tweens::TypeText([&](const std::string& s) { shown = s; }, "<b>", 0.3f, false);
    Run(0.1);
    EXPECT_EQ(shown, "<");
}

TEST_F(TweenKinds, CurveEaseScalesToTheCurvesLastKey) {
    float x = 0;
    AnimationCurve curve({Keyframe(0, 0, 0, 0.5f), Keyframe(2, 1, 0.5f, 0)});  // a line over 2 time units
    // A quarter of the tween maps to curve time 0.25 * 2 = 0.5, where the line of slope 0.5 is at
    // 0.25, hence 2.5. Without the scaling the curve would be read at 0.25 and give 1.25.
    Tweens::To([&] { return x; }, [&](float v) { x = v; }, 10.0f, 1).SetEase(curve);
    Run(0.25);
    EXPECT_NEAR(x, 2.5f, 1e-3f);
}

TEST_F(TweenKinds, ColourAndVectorTweensInterpolatePerComponent) {
    Color c = Color::white();
    Vector2 v{0, 0};
    Tweens::To([&] { return c; }, [&](Color x) { c = x; }, Color::clear(), 1).SetEase(Ease::Linear);
    Tweens::To([&] { return v; }, [&](Vector2 x) { v = x; }, Vector2(4, -2), 1).SetEase(Ease::Linear);
    Run(0.25);
    EXPECT_NEAR(c.r, 0.75f, 1e-4f);
    EXPECT_NEAR(c.a, 0.75f, 1e-4f);
    EXPECT_TRUE(v == Vector2(1, -0.5f));
}

}  // namespace
}  // namespace engine
