/*
 * Holds colours as floats or as bytes and converts between the two and to and from hue, saturation
 * and value. Float arithmetic doesn't clamp, so sums and scaled colours may leave 0..1; the
 * conversion to bytes is where they are brought back into range. The two types convert implicitly
 * in both directions, so passing one for the other compiles and, towards bytes, loses precision.
 */
#pragma once

#include "platform/engine/Mathf.h"
#include "platform/engine/Vector4.h"

#include <cmath>
#include <cstdint>

namespace engine {

struct Color32;

// Linear RGBA, components 0..1.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    // Only declared here, because Color32 is still incomplete; the body follows once its fields
    // are known.
    Color(const Color32& c);  // NOLINT: implicit like the engine's own conversion

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color cyan() { return {0, 1, 1, 1}; }
    static constexpr Color magenta() { return {1, 0, 1, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color grey() { return gray(); }

    // An index other than 0, 1 or 2 reaches alpha, without a range check.
    float& operator[](int i) { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }
    float operator[](int i) const { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }
    // The weights add up to 1, so a gray keeps its own value. Alpha is left out.
    float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    float maxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }

    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Scales alpha as well: opaque white times 0.5 is half transparent.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator/(float s) const { return {r / s, g / s, b / s, a / s}; }
    bool operator==(const Color& o) const { return Vector4(r, g, b, a) == Vector4(o.r, o.g, o.b, o.a); }
    bool operator!=(const Color& o) const { return !(*this == o); }
    explicit operator Vector4() const { return {r, g, b, a}; }

    static Color Lerp(const Color& x, const Color& y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }
    // A t outside 0..1 extrapolates: 2 gives a colour as far beyond y as y is from x.
    static Color LerpUnclamped(const Color& x, const Color& y, float t) { return x + (y - x) * t; }
    static void RGBToHSV(const Color& c, float& h, float& s, float& v);
    static Color HSVToRGB(float h, float s, float v);
};

inline constexpr Color operator*(float s, const Color& c) {
    return c * s;
}

// 8-bit RGBA.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_)
        : r(r_), g(g_), b(b_), a(a_) {}
    Color32(const Color& c)  // NOLINT: implicit like the engine's own conversion
        : r(Quantise(c.r)), g(Quantise(c.g)), b(Quantise(c.b)), a(Quantise(c.a)) {}
    constexpr bool operator==(const Color32& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }

private:
    static std::uint8_t Quantise(float v) {
        // Clamping comes first, since converting an out-of-range float to a byte is undefined. In
        // the default rounding mode ties go to the even number: 0.5 becomes 127.5 and then 128.
        return static_cast<std::uint8_t>(std::nearbyint(Mathf::Clamp01(v) * 255.0f));
    }
};

inline Color::Color(const Color32& c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}

// Gives hue, saturation and value in 0..1 for components in that range, and ignores alpha.
inline void Color::RGBToHSV(const Color& c, float& h, float& s, float& v) {
    const float mx = c.maxColorComponent();
    const float mn = Mathf::Min(Mathf::Min(c.r, c.g), c.b);
    const float d = mx - mn;
    v = mx;
    s = mx > 0.0f ? d / mx : 0.0f;
    // A gray has no hue, so 0 is reported; leaving here also avoids dividing by zero below.
    if (d <= 0.0f) {
        h = 0.0f;
        return;
    }
    float hh;
    // The largest channel picks the part of the colour wheel, counted in sixths from red at 0,
    // green at 2 and blue at 4. For (0, 0.5, 1) this is 4 + (0 - 0.5) / 1 = 3.5, a hue of about
    // 0.583.
    if (mx == c.r)
        hh = (c.g - c.b) / d;
    else if (mx == c.g)
        hh = 2.0f + (c.b - c.r) / d;
    else
        hh = 4.0f + (c.r - c.g) / d;
    hh /= 6.0f;
    // Only the red case can be negative, when blue exceeds green: (1, 0, 0.5) gives -0.083, which
    // wraps to 0.917.
    h = hh < 0.0f ? hh + 1.0f : hh;
}

inline Color Color::HSVToRGB(float h, float s, float v) {
    if (s <= 0.0f) return {v, v, v, 1.0f};
    // Hue wraps, so 1 means the same as 0. The remainder on the next line keeps the table index
    // below 6 even if the product rounds up to 6.
    const float hh = Mathf::Repeat(h, 1.0f) * 6.0f;
    const int i = static_cast<int>(std::floor(hh)) % 6;
    const float f = hh - std::floor(hh);
    const float p = v * (1.0f - s), q = v * (1.0f - s * f), t = v * (1.0f - s * (1.0f - f));
    // One row for each sixth of the wheel. Hue 3.5 / 6 with s = v = 1 gives i = 3, p = 0 and q =
    // 0.5, so row {p, q, v} is (0, 0.5, 1). Alpha is 1, since hue, saturation and value carry
    // none.
    const Color table[6] = {{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}};
    return table[i];
}

}  // namespace engine
