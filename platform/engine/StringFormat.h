#pragma once

#include "platform/engine/TimeSpan.h"
#include "platform/engine/TimeZone.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// One argument of a composite format: a number keeps its kind (so "X" knows the width of a negative int and a
// float prints with float precision), text is copied; a date keeps its wall-clock fields to the millisecond.
class FormatArg {
public:
    enum class Kind { Null, Bool, Int, UInt, Float, Double, Text, Date, Span };

    FormatArg() = default;
    FormatArg(std::nullptr_t) {}
    FormatArg(bool v) : kind_(Kind::Bool), int_(v ? 1 : 0) {}
    FormatArg(char c) : kind_(Kind::Text), text_(1, c) {}
    template <std::signed_integral T>
    FormatArg(T v) : kind_(Kind::Int), int_(v), bits_(sizeof(T) * 8) {}
    template <std::unsigned_integral T>
    requires(!std::same_as<T, bool>) FormatArg(T v) : kind_(Kind::UInt), uint_(v), bits_(sizeof(T) * 8) {}
    FormatArg(float v) : kind_(Kind::Float), double_(v) {}
    FormatArg(double v) : kind_(Kind::Double), double_(v) {}
    FormatArg(const char* s) : kind_(s ? Kind::Text : Kind::Null), text_(s ? s : "") {}
    FormatArg(std::string_view s) : kind_(Kind::Text), text_(s) {}
    FormatArg(const std::string& s) : kind_(Kind::Text), text_(s) {}
    FormatArg(std::string&& s) : kind_(Kind::Text), text_(std::move(s)) {}
    FormatArg(const CivilTime& t) : kind_(Kind::Date), int_(t.ToEpochMs()) {}
    FormatArg(TimeSpan s) : kind_(Kind::Span), int_(s.Ticks()) {}

    Kind kind() const { return kind_; }
    bool IsInteger() const { return kind_ == Kind::Int || kind_ == Kind::UInt; }
    int64_t intValue() const { return int_; }
    uint64_t uintValue() const { return uint_; }
    double doubleValue() const { return double_; }
    const std::string& text() const { return text_; }
    int bits() const { return bits_; }
    CivilTime dateValue() const { return CivilTime::FromEpochMs(int_); }
    TimeSpan spanValue() const { return TimeSpan(int_); }

private:
    Kind kind_ = Kind::Null;
    int64_t int_ = 0;
    uint64_t uint_ = 0;
    double double_ = 0;
    std::string text_;
    int bits_ = 32;
};

// Composite formats ("{0}", "{1,-8}", "{0:0.##}", "{{", "}}") and invariant number formats, never throwing:
// a placeholder without its argument, or one that does not parse, stays in the text as written and is logged.
// Standard number formats: D, N, F, P, X, E, G, R (with an optional precision); anything else is a custom
// pattern ("0.##", "#,##0", "000000000", "0.0%", sections "pos;neg;zero", 'quoted' literals, \ escapes).
// Doubles are cut to 15 significant digits (floats to 7) and round half away from zero; a number without a
// format prints in its shortest round-trip form. Dates and spans take the formats of DateFormat and TimeSpan.
struct StringFormat {
    // Widest alignment ("{0,-8}") a format may ask for; a wider one (formats come from localisation tables) is
    // logged and the item written unaligned.
    static constexpr int kMaxAlignment = 1000;

    static std::string FormatArgs(std::string_view format, std::span<const FormatArg> args);

    template <class... A>
    static std::string Format(std::string_view format, const A&... args) {
        const std::array<FormatArg, sizeof...(A)> list{FormatArg(args)...};
        return FormatArgs(format, list);
    }

    // One value in one format ("" = default text); text ignores the format.
    static std::string ToString(const FormatArg& value, std::string_view format = {});

    // Invariant parses: surrounding white space and a leading sign allowed; failure answers false and 0.
    static bool TryParseInt(std::string_view text, int32_t& out);
    static bool TryParseLong(std::string_view text, int64_t& out);
    // Also accepts thousands separators in the integer part, an exponent, "NaN" and "Infinity".
    static bool TryParseDouble(std::string_view text, double& out);
    static bool TryParseFloat(std::string_view text, float& out);
};

}  // namespace engine
