/*
 * Writes a CivilTime as text and reads such text back, both driven by the same pattern walk.
 * Format and TryParseExact first let Expand turn a one-letter format into its full pattern;
 * WalkFormatPattern then hands specifier runs to one callback and literal text to the other.
 * Writing appends the FieldText of each run. Reading lets a Reader consume the input from the
 * front, and Finish judges the collected fields once the walk is over, since an hour may depend on
 * a designator that comes later.
 */
#include "platform/engine/DateFormat.h"

#include "platform/engine/FormatPattern.h"
#include "platform/engine/Log.h"

#include <array>
#include <cctype>

namespace engine {
namespace {

constexpr std::array<std::string_view, 12> kMonths = {"January",   "February", "March",    "April",
                                                      "May",       "June",     "July",     "August",
                                                      "September", "October",  "November", "December"};
// Sunday comes first because the table is indexed by CivilTime's dayOfWeek.
constexpr std::array<std::string_view, 7> kDays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                   "Thursday", "Friday", "Saturday"};

struct StandardPattern {
    char letter;
    std::string_view pattern;
};

constexpr std::array<StandardPattern, 13> kStandard = {{
    {'d', "MM/dd/yyyy"},
    {'D', "dddd, dd MMMM yyyy"},
    {'t', "HH:mm"},
    {'T', "HH:mm:ss"},
    {'g', "MM/dd/yyyy HH:mm"},
    {'G', "MM/dd/yyyy HH:mm:ss"},
    {'f', "dddd, dd MMMM yyyy HH:mm"},
    {'F', "dddd, dd MMMM yyyy HH:mm:ss"},
    {'M', "MMMM dd"},
    {'m', "MMMM dd"},
    {'Y', "yyyy MMMM"},
    {'y', "yyyy MMMM"},
    {'s', "yyyy'-'MM'-'dd'T'HH':'mm':'ss"},
}};

// A one-letter format is a standard one; "" is G. Answers false for an unknown letter.
bool Expand(std::string_view& format) {
    if (format.empty()) format = "G";
    // Longer formats are custom patterns and pass unchanged, which is why "%d" means the day alone
    // while "d" means the whole short date.
    if (format.size() != 1) return true;
    for (const auto& s : kStandard) {
        if (s.letter == format[0]) {
            format = s.pattern;
            return true;
        }
    }
    return false;
}

// Pads the digits and puts the sign in front, so -5 at width 2 gives "-05". A number wider than
// `width` is not cut.
std::string Padded(int v, int width) {
    std::string s = std::to_string(v < 0 ? -v : v);
    if (static_cast<int>(s.size()) < width) s.insert(0, static_cast<std::size_t>(width) - s.size(), '0');
    return v < 0 ? "-" + s : s;
}

// Hours 0 and 12 both show as 12, and 13 shows as 1.
int Hour12(int hour) {
    return hour % 12 == 0 ? 12 : hour % 12;
}

// `weekday` comes from the calendar, so hand-filled fields need no day of the week.
std::string FieldText(const CivilTime& t, int weekday, char c, int count) {
    // Longer runs count as two letters, so "HHH" writes the same as "HH".
    const auto number = [&](int v) { return Padded(v, count > 2 ? 2 : count); };
    switch (c) {
        case 'y':
            // For 2005, "yy" gives "05" and "y" gives "5"; three or more letters write the full
            // year.
            if (count <= 2) return Padded(t.year % 100, count);
            return Padded(t.year, count);
        case 'M':
            // Adding 11 maps month 1 to index 0 and 12 to 11, and keeps an unset month 0 inside
            // the table.
            if (count >= 4) return std::string(kMonths[static_cast<std::size_t>((t.month + 11) % 12)]);
            if (count == 3) return std::string(kMonths[static_cast<std::size_t>((t.month + 11) % 12)].substr(0, 3));
            return number(t.month);
        case 'd':
            if (count >= 4) return std::string(kDays[static_cast<std::size_t>(weekday)]);
            if (count == 3) return std::string(kDays[static_cast<std::size_t>(weekday)].substr(0, 3));
            return number(t.day);
        case 'H':
            return number(t.hour);
        case 'h':
            return number(Hour12(t.hour));
        case 'm':
            return number(t.minute);
        case 's':
            return number(t.second);
        case 'f':
        case 'F': {
            // The fraction is cut, not rounded: 45 ms becomes "0450000", so "ff" writes "04".
            // Seven digits are the most there are.
            std::string s =
                (Padded(t.millisecond, 3) + "0000").substr(0, static_cast<std::size_t>(count > 7 ? 7 : count));
            // For all zeros find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
            // text is erased. 120 ms under "FFF" leaves "12".
            if (c == 'F') s.erase(s.find_last_not_of('0') + 1);
            return s;
        }
        case 't':
            return std::string(t.hour < 12 ? "AM" : "PM").substr(0, count == 1 ? 1 : 2);
        default:
            return std::string(static_cast<std::size_t>(count), c);
    }
}

// Reads `count`-letter field `c` from the front of `s` into `t` (hour12/pm collect the 12-hour clock).
struct Reader {
    std::string_view s;
    // Fields the pattern does not mention keep these values, so a time-only pattern yields 1
    // January of year 1.
    CivilTime t = CivilTime::Make(1, 1, 1);
    // -1 in this and in `pm` means the pattern had no such field.
    int hour12 = -1;
    int pm = -1;

    // Takes digits greedily up to `maxDigits` and fails below `minDigits`. With limits 1 and 2,
    // "123" gives 12 and leaves "3" for the next field.
    bool Digits(int minDigits, int maxDigits, int& v) {
        int n = 0;
        v = 0;
        while (n < maxDigits && n < static_cast<int>(s.size()) && std::isdigit(static_cast<unsigned char>(s[n]))) {
            // Checked before multiplying: a nine-digit value fits an int, but a tenth digit could
            // overflow it.
            if (v > 99'999'999) return false;  // no field holds a number of ten digits
            v = v * 10 + (s[static_cast<std::size_t>(n)] - '0');
            ++n;
        }
        s.remove_prefix(static_cast<std::size_t>(n));
        return n >= minDigits;
    }

    bool Literal(std::string_view text) {
        if (s.substr(0, text.size()) != text) return false;
        s.remove_prefix(text.size());
        return true;
    }

    bool Field(char c, int count) {
        const int minDigits = count >= 2 ? 2 : 1;
        switch (c) {
            case 'y':
                if (count <= 2) {
                    if (!Digits(count, 2, t.year)) return false;
                    // 29 becomes 2029 and 30 becomes 1930.
                    t.year += t.year < 30 ? 2000 : 1900;
                    return true;
                }
                return Digits(count, count > 4 ? count : 4, t.year);
            case 'M':
                // Names are written but not read: a pattern with "MMM" or "ddd" or longer fails to
                // parse.
                return count <= 2 && Digits(minDigits, 2, t.month);
            case 'd':
                return count <= 2 && Digits(minDigits, 2, t.day);
            case 'H':
                return Digits(minDigits, 2, t.hour);
            case 'h':
                // Kept apart from t.hour until Finish, because the AM/PM letters may come after
                // it.
                return Digits(minDigits, 2, hour12);
            case 'm':
                return Digits(minDigits, 2, t.minute);
            case 's':
                return Digits(minDigits, 2, t.second);
            case 'f': {
                int v = 0;
                if (count > 7 || !Digits(count, count, v)) return false;
                // Scales to milliseconds: "5" under "f" becomes 500, and "1234567" under seven
                // letters is cut to 123.
                for (int i = count; i < 3; ++i) v *= 10;
                for (int i = 3; i < count; ++i) v /= 10;
                t.millisecond = v;
                return true;
            }
            case 't': {
                std::string_view want = s.substr(0, count == 1 ? 1 : 2);
                if (want.empty()) return false;
                // Either case is accepted, so "pm" reads like "PM".
                char first = static_cast<char>(std::toupper(static_cast<unsigned char>(want[0])));
                if (first != 'A' && first != 'P') return false;
                if (want.size() == 2 && std::toupper(static_cast<unsigned char>(want[1])) != 'M') return false;
                pm = first == 'P' ? 1 : 0;
                s.remove_prefix(want.size());
                return true;
            }
            default:
                return Literal(std::string(static_cast<std::size_t>(count), c));
        }
    }

    // Leftover input is a failure. The 12-hour clock is resolved before the range checks, which
    // look at the final hour.
    bool Finish() {
        if (!s.empty()) return false;
        if (hour12 >= 0) {
            if (hour12 < 1 || hour12 > 12) return false;
            // The remainder turns 12 into 0 first: 12 AM gives 0, 12 PM gives 12 and 3 PM gives
            // 15.
            t.hour = pm < 0 ? hour12 : hour12 % 12 + (pm == 1 ? 12 : 0);  // no designator: read as written
        } else if (pm >= 0 && t.hour < 12 && pm == 1) {
            t.hour += 12;
        }
        if (t.year < 1 || t.year > 9999 || t.month < 1 || t.month > 12 || t.day < 1 || t.hour > 23 || t.minute > 59 ||
            t.second > 59)
            return false;
        // The day has no upper limit above, because it depends on month and year; rebuilding the
        // date settles it.
        CivilTime made = CivilTime::Make(t.year, t.month, t.day, t.hour, t.minute, t.second, t.millisecond);
        if (made.day != t.day) return false;  // 31 April and the like roll over
        t = made;
        return true;
    }
};

}  // namespace

std::string DateFormat::Format(const CivilTime& time, std::string_view format) {
    std::string_view pattern = format;
    if (!Expand(pattern)) {
        Log::Warning("DateFormat: unknown standard format \"" + std::string(format) + "\"");
        // The same pattern as G, so a wrong letter still gives a readable date.
        pattern = "MM/dd/yyyy HH:mm:ss";
    }
    const int weekday = CivilTime::FromEpochMs(time.ToEpochMs()).dayOfWeek;
    std::string out;
    bool ok = WalkFormatPattern(
        pattern,
        [&](char c, int count) {
            out += FieldText(time, weekday, c, count);
            return true;
        },
        [&](std::string_view text) {
            out += text;
            return true;
        });
    // The callbacks above always return true, so a failure can only come from the pattern. The
    // text built so far is still returned.
    if (!ok) Log::Warning("DateFormat: format \"" + std::string(format) + "\" has an unclosed quote or escape");
    return out;
}

bool DateFormat::TryParseExact(std::string_view text, std::string_view format, CivilTime& out) {
    // Set up front, so each failing return leaves the documented default; the Reader's partial
    // fields never reach `out`.
    out = CivilTime::Make(1, 1, 1);
    Reader r{text};
    if (!Expand(format)) return false;
    bool ok = WalkFormatPattern(
        format, [&](char c, int count) { return r.Field(c, count); },
        [&](std::string_view lit) { return r.Literal(lit); });
    if (!ok || !r.Finish()) return false;
    out = r.t;
    return true;
}

}  // namespace engine
