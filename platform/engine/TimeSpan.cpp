/*
 * Converts durations to 100-ns ticks, and ticks to text and back. The From methods that take a
 * double share FromUnits, which rounds and saturates. For output, ToString splits the ticks into a
 * sign and unsigned parts, then writes a standard form or walks a custom pattern, with the "c"
 * text as the fallback. TryParse trims its input and hands it to ParseConstant, which eats the
 * view from the front and gives ticks only when the whole text fits.
 */
#include "platform/engine/TimeSpan.h"

#include "platform/engine/FormatPattern.h"
#include "platform/engine/Log.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace engine {
namespace {

TimeSpan FromUnits(double value, double ticksPerUnit) {
    if (std::isnan(value)) return TimeSpan();
    double ticks = std::round(value * ticksPerUnit);
    // Slightly below the 64-bit limit of about 9.223e18, so the cast further down is always in
    // range; values between the two saturate as well.
    constexpr double kMax = 9.2e18;
    if (ticks >= kMax) return TimeSpan(std::numeric_limits<std::int64_t>::max());
    if (ticks <= -kMax) return TimeSpan(std::numeric_limits<std::int64_t>::min());
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

// The width is a minimum: 5 at width 2 gives "05", while 123 at width 2 stays "123".
std::string Padded(std::int64_t v, int width) {
    std::string s = std::to_string(v);
    if (static_cast<int>(s.size()) < width) s.insert(0, static_cast<std::size_t>(width) - s.size(), '0');
    return s;
}

// The first `digits` of the seven-digit tick fraction; `trim` drops trailing zeros (F), leaving "" for none.
std::string Fraction(std::int64_t fractionTicks, int digits, bool trim) {
    // Padding to seven digits before cutting keeps the leading zeros: 500,000 ticks (0.05 s)
    // become "0500000", and two digits of that are "05".
    std::string s = Padded(fractionTicks, 7).substr(0, static_cast<std::size_t>(digits));
    // For all zeros the search answers npos, and npos + 1 wraps to 0, so the whole string is
    // erased.
    if (trim) s.erase(s.find_last_not_of('0') + 1);
    return s;
}

// Magnitudes only; the sign is held apart so that the formatters never meet a negative part.
struct Parts {
    bool negative;
    std::uint64_t days, hours, minutes, seconds, fraction;
};

Parts Split(std::int64_t ticks) {
    // Negated as unsigned because the smallest 64-bit value has no positive signed counterpart;
    // its magnitude, 2^63, fits here.
    std::uint64_t a = ticks < 0 ? 0 - static_cast<std::uint64_t>(ticks) : static_cast<std::uint64_t>(ticks);
    const auto t = [](std::int64_t v) { return static_cast<std::uint64_t>(v); };
    // Days are not wrapped, the smaller units are: 90,061.5 s split into 1 day, 1 hour, 1 minute,
    // 1 second and a fraction of 5,000,000 ticks.
    return {ticks < 0,
            a / t(TimeSpan::kTicksPerDay),
            a / t(TimeSpan::kTicksPerHour) % 24,
            a / t(TimeSpan::kTicksPerMinute) % 60,
            a / t(TimeSpan::kTicksPerSecond) % 60,
            a % t(TimeSpan::kTicksPerSecond)};
}

// For 1 day 01:01:01.5 the letters give "1.01:01:01.5000000" (c), "1:1:01:01.5" (g) and
// "1:01:01:01.5000000" (G). Only 'G' writes zero days and a zero fraction.
std::string Standard(const Parts& p, char letter) {
    std::string out = p.negative ? "-" : "";
    const auto n = [](std::uint64_t v, int w) { return Padded(static_cast<std::int64_t>(v), w); };
    switch (letter) {
        case 'c':
            if (p.days) out += n(p.days, 1) + ".";
            out += n(p.hours, 2) + ":" + n(p.minutes, 2) + ":" + n(p.seconds, 2);
            if (p.fraction) out += "." + n(p.fraction, 7);
            return out;
        case 'g': {
            if (p.days) out += n(p.days, 1) + ":";
            out += n(p.hours, 1) + ":" + n(p.minutes, 2) + ":" + n(p.seconds, 2);
            std::string f = Fraction(static_cast<std::int64_t>(p.fraction), 7, true);
            if (!f.empty()) out += "." + f;
            return out;
        }
        default:  // 'G'
            return out + n(p.days, 1) + ":" + n(p.hours, 2) + ":" + n(p.minutes, 2) + ":" + n(p.seconds, 2) + "." +
                   n(p.fraction, 7);
    }
}

// On false, out may already hold part of the text, so the caller must discard it. The field
// callback refuses unknown letters and runs that are too long.
bool Custom(const Parts& p, std::string_view format, std::string& out) {
    const auto field = [&](char c, int count) {
        const auto two = [&](std::uint64_t v) {
            if (count > 2) return false;
            out += Padded(static_cast<std::int64_t>(v), count);
            return true;
        };
        switch (c) {
            case 'd':
                // Eight digits are enough for the largest possible day count, 10,675,199.
                if (count > 8) return false;
                out += Padded(static_cast<std::int64_t>(p.days), count);
                return true;
            case 'h':
                return two(p.hours);
            case 'm':
                return two(p.minutes);
            case 's':
                return two(p.seconds);
            case 'f':
            case 'F':
                if (count > 7) return false;
                out += Fraction(static_cast<std::int64_t>(p.fraction), count, c == 'F');
                return true;
            default:
                return false;
        }
    };
    return WalkFormatPattern(format, field, [&](std::string_view text) {
        out += text;
        return true;
    });
}

// Takes at most maxDigits digits and leaves any others in s, where the caller's next separator
// check rejects them: "123:00" read with a limit of 2 gives 12, then finds '3' instead of ':'. On
// failure s is unchanged.
bool ReadNumber(std::string_view& s, std::uint64_t& v, std::size_t maxDigits) {
    std::size_t n = 0;
    while (n < s.size() && n < maxDigits && s[n] >= '0' && s[n] <= '9') ++n;
    if (n == 0 || std::from_chars(s.data(), s.data() + n, v).ec != std::errc()) return false;
    s.remove_prefix(n);
    return true;
}

bool Skip(std::string_view& s, char c) {
    if (s.empty() || s[0] != c) return false;
    s.remove_prefix(1);
    return true;
}

bool ParseConstant(std::string_view s, std::int64_t& ticks) {
    bool negative = Skip(s, '-');
    std::uint64_t days = 0, hours = 0, minutes = 0, seconds = 0, fraction = 0;
    // The first number may be days or hours, and only the character after it tells. The probe
    // reads ahead: in "1.02:03" the dot makes 1 the days, while in "02:03" the colon discards the
    // reading and s is read again as hours.
    std::string_view probe = s;
    if (!ReadNumber(probe, days, 8)) return false;
    if (Skip(probe, '.')) {
        s = probe;
    } else {
        days = 0;
    }
    if (!ReadNumber(s, hours, 2) || !Skip(s, ':') || !ReadNumber(s, minutes, 2)) return false;
    // Seconds may be left out, so "1:30" is an hour and a half, but a second colon must be
    // followed by digits.
    if (Skip(s, ':') && !ReadNumber(s, seconds, 2)) return false;
    if (Skip(s, '.')) {
        std::size_t before = s.size();
        if (!ReadNumber(s, fraction, 7)) return false;
        // Scales a short fraction up to ticks: ".5" has one digit, so 5 is multiplied by ten six
        // times to 5,000,000.
        for (std::size_t digits = before - s.size(); digits < 7; ++digits) fraction *= 10;
    }
    // The limit on days must hold before the sum below: eight digits of days could otherwise wrap
    // even the unsigned total.
    if (!s.empty() || hours > 23 || minutes > 59 || seconds > 59 || days > 10'675'199) return false;
    // Summed unsigned: the last day of the range passes the signed maximum before the check below.
    const std::uint64_t total = days * TimeSpan::kTicksPerDay + hours * TimeSpan::kTicksPerHour +
                                minutes * TimeSpan::kTicksPerMinute + seconds * TimeSpan::kTicksPerSecond + fraction;
    constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    // The negative range reaches one tick further than the positive one.
    if (total > kMax + (negative ? 1 : 0)) return false;
    ticks = negative ? static_cast<std::int64_t>(0 - total) : static_cast<std::int64_t>(total);
    return true;
}

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}

// Parts are added without range checks, so 90 minutes simply carry into 1:30:00 and negative parts
// subtract.
TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : ticks_(std::int64_t{days} * kTicksPerDay + std::int64_t{hours} * kTicksPerHour +
             std::int64_t{minutes} * kTicksPerMinute + std::int64_t{seconds} * kTicksPerSecond +
             std::int64_t{milliseconds} * kTicksPerMillisecond) {}

TimeSpan TimeSpan::FromMilliseconds(double ms) {
    return FromUnits(ms, kTicksPerMillisecond);
}
TimeSpan TimeSpan::FromSeconds(double seconds) {
    return FromUnits(seconds, kTicksPerSecond);
}
TimeSpan TimeSpan::FromMinutes(double minutes) {
    return FromUnits(minutes, kTicksPerMinute);
}
TimeSpan TimeSpan::FromHours(double hours) {
    return FromUnits(hours, kTicksPerHour);
}
TimeSpan TimeSpan::FromDays(double days) {
    return FromUnits(days, kTicksPerDay);
}

std::string TimeSpan::ToString(std::string_view format) const {
    Parts p = Split(ticks_);
    if (format.empty()) return Standard(p, 'c');
    // A single character is only looked up as a standard form and never tried as a custom pattern,
    // so "d" ends in the warning.
    if (format.size() == 1) {
        char c = format[0];
        if (c == 'c' || c == 't' || c == 'T') return Standard(p, 'c');
        if (c == 'g' || c == 'G') return Standard(p, c);
    } else {
        std::string out;
        if (Custom(p, format, out)) return out;
    }
    Log::Warning("TimeSpan: format \"" + std::string(format) + "\" does not parse");
    return Standard(p, 'c');
}

bool TimeSpan::TryParse(std::string_view text, TimeSpan& out) {
    // Cleared first, so each failing return leaves zero behind.
    out = TimeSpan();
    std::size_t from = text.find_first_not_of(" \t\r\n");
    if (from == std::string_view::npos) return false;
    text = text.substr(from, text.find_last_not_of(" \t\r\n") - from + 1);
    std::int64_t ticks = 0;
    if (!ParseConstant(text, ticks)) return false;
    out = TimeSpan(ticks);
    return true;
}

}  // namespace engine
