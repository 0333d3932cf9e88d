/*
 * Pins down the conventions of the math types: angles in degrees, the order in which Euler
 * rotations apply, rounding, clamping and tolerant equality. Most checks compare one call with a
 * value worked out by hand. The bit-for-bit test instead rebuilds the quaternion formulas as local
 * lambdas and compares them with the engine over a grid of angles that includes NaN, infinities
 * and signed zeros. The tests share only the vector comparison helper and keep no state between
 * them.
 */
#include "platform/engine/Color.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Vector3.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace engine {
namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(MathTest, EulerRoundTrip) {
    const Vector3 cases[] = {{0, 0, 0},    {0, 0, 90},     {30, 0, 0},   {0, 270, 0},     {10, 20, 30},
                             {350, 10, 5}, {45, 135, 225}, {89, 0, 0},   {271, 45, 10},   {18.8f, 200, 7},
                             {100, 0, 0},  {90, 30, 20},   {-90, 10, 0}, {-0.0001f, 0, 0}};
    // Rotations are compared, not angles, because a triple need not come back as written. Pitch
    // comes back within 90 degrees of level, so (100, 0, 0) returns as (80, 180, 180), which is
    // the same rotation.
    for (const Vector3& e : cases) {
        SCOPED_TRACE(testing::Message() << e.x << "," << e.y << "," << e.z);
        const Quaternion q = Quaternion::Euler(e);
        const Vector3 back = q.eulerAngles();
        // q and -q are one rotation.
        EXPECT_GT(std::fabs(Quaternion::Dot(Quaternion::Euler(back), q)), 0.999999f) << "same rotation";
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
        }
    }
    ExpectNear(Quaternion::Euler(10, 20, 30).eulerAngles(), {10, 20, 30});
    ExpectNear(Quaternion::Euler(0, 0, -90).eulerAngles(), {0, 0, 270});
    ExpectNear(Quaternion::Euler(-90, 0, 0).eulerAngles(), {270, 0, 0});
    // At pitch 90 only yaw minus roll is left to see: 30 - 20 = 10, reported with roll 0.
    ExpectNear(Quaternion::Euler(90, 30, 20).eulerAngles(), {90, 10, 0});  // pitched straight: roll folds into yaw
}

// The conversions skip the calls whose answers are known (sines of zero half angles, atan2 of a zero over a
// positive, fmod below one turn, divisions by a norm of 1): every float, signed zeros included, must be what
// the plain formulas give.
TEST(MathTest, EulerConversionsGiveThePlainFormulasBitForBit) {
    // One quaternion per axis from the half angle. The product order makes z apply first, then x,
    // then y; floating-point products are not associative, so even regrouping could change the
    // last bits.
    const auto plainEuler = [](float ex, float ey, float ez) {
        const float hx = ex * Mathf::Deg2Rad * 0.5f;
        const float hy = ey * Mathf::Deg2Rad * 0.5f;
        const float hz = ez * Mathf::Deg2Rad * 0.5f;
        const Quaternion qx(std::sin(hx), 0, 0, std::cos(hx));
        const Quaternion qy(0, std::sin(hy), 0, std::cos(hy));
        const Quaternion qz(0, 0, std::sin(hz), std::cos(hz));
        return qy * qx * qz;
    };
    const auto wrap = [](float deg) {
        float r = std::fmod(deg, 360.0f);
        if (r < 0.0f) r += 360.0f;
        // A tiny negative angle needs this second step: -1e-6 + 360 rounds to exactly 360 in
        // float, which has to become 0 to stay below a full turn.
        if (r >= 360.0f) r -= 360.0f;
        return r;
    };
    // Reads the angles from entries of the rotation matrix. cx is the size of the cosine of the
    // pitch and is not negative, so atan2 keeps ex between -90 and 90 degrees.
    const auto plainAngles = [&](const Quaternion& q) {
        const float m12 = 2.0f * (q.y * q.z - q.w * q.x);
        const float m10 = 2.0f * (q.x * q.y + q.w * q.z);
        const float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
        const float cx = std::sqrt(m10 * m10 + m11 * m11);
        const float ex = std::atan2(-m12, cx);
        float ey = 0;
        float ez = 0;
        // Within about 0.06 degrees of straight up or down, yaw and roll turn about the same line,
        // so yaw takes both and ez stays 0. A NaN cx also fails this comparison and goes to the
        // else branch; turning the condition round would send it the other way.
        if (cx > 1e-3f) {
            ey = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
            ez = std::atan2(m10, m11);
        } else {
            ey = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z));
        }
        return Vector3(wrap(ex * Mathf::Rad2Deg), wrap(ey * Mathf::Rad2Deg), wrap(ez * Mathf::Rad2Deg));
    };
    const auto plainUnit = [](const Quaternion& q) {
        const float m = std::sqrt(Quaternion::Dot(q, q));
        // A length too small to divide by gives identity. A NaN length compares false and is
        // divided through, so the NaN stays visible.
        return m < 1e-12f ? Quaternion::identity() : Quaternion(q.x / m, q.y / m, q.z / m, q.w / m);
    };
    const auto plainInverse = [](const Quaternion& q) {
        const float n = Quaternion::Dot(q, q);
        // Dividing by the squared length makes this right for lengths other than 1 too: at length
        // 2, n is 4 and each component is divided by 4. Only an exact zero gives identity.
        return n == 0.0f ? Quaternion::identity() : Quaternion(-q.x / n, -q.y / n, -q.z / n, q.w / n);
    };
    // Which NaN an operation on NaNs gives follows the order the compiler put the operands in: any NaN is one.
    const auto bits = [](auto v) {
        // One 32-bit word per float. Comparing words tells 0 from -0, which == on floats would
        // not.
        std::array<std::uint32_t, sizeof(v) / 4> b{};
        std::memcpy(b.data(), &v, sizeof(v));
        for (std::uint32_t& f : b)
            if ((f & 0x7fffffffu) > 0x7f800000u) f = 0x7fc00000u;
        return b;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const float tiny = std::numeric_limits<float>::denorm_min();
    std::vector<float> angles = {0.0f, -0.0f, tiny,   -tiny, 1e-30f, 90,  -90,  180, -180, 359.99997f,
                                 360,  -360,  720.5f, -1e7f, 3e38f,  nan, -nan, inf, -inf};
    // Runs from -400 to about 402, past a full turn both ways, so wrapping is exercised on
    // ordinary values as well as on the special ones above.
    for (int i = 0; i < 400; ++i) angles.push_back(-400.0f + 2.01f * static_cast<float>(i));
    // Only z gets the long list; x and y take five values each, which keeps the grid at 25 * 419 =
    // 10475 triples.
    const std::vector<float> others = {0.0f, -0.0f, tiny, 30, nan};
    for (const float ex : others)
        for (const float ey : others)
            for (const float ez : angles) {
                SCOPED_TRACE(testing::Message() << ex << "," << ey << "," << ez);
                const Quaternion q = Quaternion::Euler(ex, ey, ez);
                // ASSERT ends the test at the first mismatch, so a broken formula does not report
                // thousands of triples.
                ASSERT_EQ(bits(q), bits(plainEuler(ex, ey, ez)));
                ASSERT_EQ(bits(q.eulerAngles()), bits(plainAngles(q)));
                ASSERT_EQ(bits(q.normalized().eulerAngles()), bits(plainAngles(q.normalized())));
                ASSERT_EQ(bits(q.normalized()), bits(plainUnit(q)));
                // Doubling gives a length near 2, so a shortcut meant for a norm of 1 must not be
                // taken here, and Inverse really has to divide.
                const Quaternion scaled(q.x * 2, q.y * 2, q.z * 2, q.w * 2);
                ASSERT_EQ(bits(scaled.normalized()), bits(plainUnit(scaled)));
                for (const Quaternion& r : {q, q.normalized(), scaled})
                    ASSERT_EQ(bits(Quaternion::Inverse(r)), bits(plainInverse(r)));
            }
}

TEST(MathTest, RotationsApplyZThenXThenY) {
    // These three quarter turns fix the sense of rotation: with the sign flipped, right would go
    // to down instead of up.
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::right(), Vector3::up());
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right());
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::up(), Vector3::forward());
    // The rightmost factor acts on a vector first, so this product spells out z, then x, then y.
    const Quaternion zxy = Quaternion::Euler(0, 90, 0) * Quaternion::Euler(90, 0, 0) * Quaternion::Euler(0, 0, 90);
    EXPECT_TRUE(Quaternion::Euler(90, 90, 90) == zxy);
    ExpectNear(Quaternion::LookRotation(Vector3::right()) * Vector3::forward(), Vector3::right());
    ExpectNear(Quaternion::FromToRotation(Vector3::up(), Vector3::left()) * Vector3::up(), Vector3::left());
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 0, 30)), 30.0f, 1e-3f);
    const Quaternion half = Quaternion::Slerp(Quaternion::identity(), Quaternion::Euler(0, 0, 90), 0.5f);
    EXPECT_NEAR(half.eulerAngles().z, 45.0f, 1e-3f);
    // The last argument is the largest step in degrees: 10 of the 90 are covered.
    const Quaternion step = Quaternion::RotateTowards(Quaternion::identity(), Quaternion::Euler(0, 0, 90), 10);
    EXPECT_NEAR(step.eulerAngles().z, 10.0f, 1e-3f);
}

TEST(MathTest, MathfConventions) {
    struct Case {
        float in, round;
    };
    // Halves go to the even neighbour: 0.5 to 0, but 1.5 and 2.5 both to 2. For -0.5 a result of
    // -0 would pass as well, since it equals 0.
    for (Case c : {Case{0.5f, 0}, Case{1.5f, 2}, Case{2.5f, 2}, Case{-0.5f, 0}, Case{-1.5f, -2}, Case{2.4f, 2}}) {
        EXPECT_EQ(Mathf::Round(c.in), c.round) << c.in;
        EXPECT_EQ(Mathf::RoundToInt(c.in), static_cast<int>(c.round)) << c.in;
    }
    EXPECT_EQ(Mathf::Sign(0), 1.0f);
    EXPECT_EQ(Mathf::Sign(-2), -1.0f);
    // Repeat stays in the range for negative input: -1 + 3 = 2. PingPong runs up to 3 and comes
    // one back, so 4 also gives 2.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1, 3), 2);
    EXPECT_FLOAT_EQ(Mathf::PingPong(4, 3), 2);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10, 350), -20);
    // The factor is clamped to 1, so 2 does not overshoot.
    EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, 2), 10);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(0, 10, 5), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
    // Goes the short way, 350 + 20 * 0.5, and the result is not wrapped back to 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360);
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(0.2f), 1);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    float v = 0;
    float x = 0;
    // v carries the velocity from one call to the next, so it must outlive the loop body. 200
    // steps of 1/60 are about 3.3 seconds, some eleven times the smoothing time.
    for (int i = 0; i < 200; ++i) x = Mathf::SmoothDamp(x, 10, v, 0.3f, Mathf::Infinity, 1.0f / 60);
    EXPECT_NEAR(x, 10, 0.01f);
}

TEST(MathTest, VectorsAndMatrices) {
    // Vector equality has a tolerance: a difference of a millionth passes, a hundredth does not.
    EXPECT_TRUE(Vector3(1, 2, 3) == Vector3(1, 2, 3.000001f));
    EXPECT_FALSE(Vector3(1, 2, 3) == Vector3(1, 2, 3.01f));
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::up(), Vector3::right()), 90);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90);
    ExpectNear(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
    ExpectNear(Vector3::Project({1, 1, 0}, Vector3::right()), Vector3::right());
    ExpectNear(Vector3::Reflect({1, -1, 0}, Vector3::up()), {1, 1, 0});
    // Length 5 is cut to 1 with the direction kept: 3 / 5 and 4 / 5.
    ExpectNear(Vector3::ClampMagnitude({3, 4, 0}, 1), {0.6f, 0.8f, 0});
    ExpectNear(Vector3::Lerp({0, 0, 0}, {10, 0, 0}, 1.5f), {10, 0, 0});
    EXPECT_EQ(Vector3(Vector2(1, 2)).z, 0.0f);
    EXPECT_EQ(Vector3(1, 2, 3).xy(), Vector2(1, 2));

    // Three different scales and a turn about each axis make a swapped axis or a wrong order show
    // up in the checks below.
    const Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {2, 3, 4});
    const Matrix4x4 id = m * m.inverse();
    EXPECT_TRUE(id == Matrix4x4::identity());
    ExpectNear(m.inverse().MultiplyPoint3x4(m.MultiplyPoint3x4({5, 6, 7})), {5, 6, 7});
    ExpectNear(m.lossyScale(), {2, 3, 4});

    const Rect r(0, 0, 10, 5);
    // The low corner counts as inside, the opposite one at (10, 5) does not.
    EXPECT_TRUE(r.Contains({0, 0}));
    EXPECT_FALSE(r.Contains({10, 5}));
    EXPECT_EQ(r.center(), Vector2(5, 2.5f));
    EXPECT_EQ(Color32(Color::white()), Color32(255, 255, 255, 255));
    float h, s, val;
    Color::RGBToHSV(Color::red(), h, s, val);
    EXPECT_TRUE(Color::HSVToRGB(h, s, val) == Color::red());
}

}  // namespace
}  // namespace engine
