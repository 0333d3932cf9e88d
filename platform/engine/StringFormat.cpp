/*
 * Turns composite formats and single values into text and reads numbers back from text. FormatArgs
 * cuts out the placeholders and hands each argument to ToString, which passes dates and spans to
 * their own formatters and numbers to NumberText. There a format is taken either as a standard
 * letter or as a custom pattern, and most of the work is done on a Decimal, a string of digits
 * that is scaled and rounded without binary arithmetic. Rounding has to come before the digits are
 * written, because the writing helpers only copy them.
 */
#include "platform/engine/StringFormat.h"

#include "platform/engine/DateFormat.h"
#include "platform/engine/Log.h"
#include "platform/engine/Utf16.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

namespace engine {
namespace {

// A decimal number as 0.digits × 10^point; no leading or trailing zeros in `digits` (empty for zero).
struct Decimal {
    // The sign outlives rounding to zero, so Fixed, Scientific and Custom also test IsZero before
    // writing a minus: -0.001 in F2 gives "0.00".
    bool negative = false;
    std::string digits;
    int point = 0;

    bool IsZero() const { return digits.empty(); }

    // Restores the promised form after the digits have changed. Dropping a leading zero lowers
    // `point` by one, dropping a trailing zero does not: "0050" with point 4 becomes "5" with
    // point 2.
    void Normalise() {
        std::size_t lead = digits.find_first_not_of('0');
        if (lead == std::string::npos) {
            digits.clear();
            point = 0;
            return;
        }
        digits.erase(0, lead);
        point -= static_cast<int>(lead);
        digits.erase(digits.find_last_not_of('0') + 1);
    }

    // Keeps `count` digits from the first one, rounding half away from zero.
    void KeepDigits(int count) {
        // Also covers zero, whose digits are empty, so for a count of 0 or more the index further
        // down stays in range.
        if (count >= static_cast<int>(digits.size())) return;
        // The rounding place lies beyond a gap to the left of the first digit, so less than a
        // tenth of a unit is left: 0.06 to no decimals has count -1 and becomes zero.
        if (count < 0) {
            digits.clear();
            Normalise();
            return;
        }
        bool up = digits[static_cast<std::size_t>(count)] >= '5';
        digits.resize(static_cast<std::size_t>(count));
        if (up) {
            // The carry runs left over nines. 9.96 to one decimal keeps "99", which turns to "00"
            // and gets a 1 in front, so the result is 10 with point 2. Count 0 takes the same
            // path: 0.6 to no decimals becomes "1" with point 1.
            int i = count - 1;
            while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') digits[static_cast<std::size_t>(i--)] = '0';
            if (i < 0) {
                digits.insert(digits.begin(), '1');
                ++point;
            } else {
                ++digits[static_cast<std::size_t>(i)];
            }
        }
        Normalise();
    }

    void RoundToDecimals(int decimals) { KeepDigits(point + decimals); }

    // Puts back the zeros that Normalise dropped: "12" with point 4 gives "1200". Below 1 the
    // result is empty, not "0", and the caller decides whether a zero is shown.
    std::string IntegerDigits() const {
        if (point <= 0) return {};
        std::string out =
            digits.substr(0, static_cast<std::size_t>(std::min<int>(point, static_cast<int>(digits.size()))));
        out.append(static_cast<std::size_t>(std::max(0, point - static_cast<int>(digits.size()))), '0');
        return out;
    }

    // Exactly `count` fraction digits (the number is assumed rounded already).
    std::string FractionDigits(int count) const {
        std::string out;
        // Places before the first stored digit or after the last read as 0: 0.05 is "5" with point
        // -1, so two decimals give "05".
        for (int i = 0; i < count; ++i) {
            int at = point + i;
            out.push_back(at >= 0 && at < static_cast<int>(digits.size()) ? digits[static_cast<std::size_t>(at)] : '0');
        }
        return out;
    }
};

Decimal FromScientific(std::string_view sci, bool negative) {
    // sci is "d.ddde±x" or "de±x"
    Decimal d;
    d.negative = negative;
    std::size_t e = sci.find_first_of("eE");
    // Taking digits alone skips whatever decimal mark the C locale makes snprintf write.
    for (char c : sci.substr(0, e))
        if (c >= '0' && c <= '9') d.digits.push_back(c);
    int exp = 0;
    // from_chars accepts a minus but no plus, so a plus is stepped over.
    if (e != std::string_view::npos)
        std::from_chars(sci.data() + e + (sci[e + 1] == '+' ? 2 : 1), sci.data() + sci.size(), exp);
    // Scientific text has one digit before its mark and 0.digits has none, hence the extra place:
    // "1.25e+02" becomes "125" with point 3.
    d.point = exp + 1;
    d.Normalise();
    return d;
}

Decimal FromDouble(double v, int significant) {
    char buf[64];
    int n = std::snprintf(buf, sizeof buf, "%.*e", significant - 1, std::fabs(v));
    return FromScientific(std::string_view(buf, static_cast<std::size_t>(n)), std::signbit(v));
}

// Takes the fewest digits that read back to the same value. A float has to be converted as a
// float, since 0.1f seen as a double would give 0.10000000149011612.
Decimal FromShortest(const FormatArg& a) {
    char buf[64];
    double v = std::fabs(a.doubleValue());
    auto r = a.kind() == FormatArg::Kind::Float
                 ? std::to_chars(buf, buf + sizeof buf, static_cast<float>(v), std::chars_format::scientific)
                 : std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    return FromScientific(std::string_view(buf, static_cast<std::size_t>(r.ptr - buf)), std::signbit(a.doubleValue()));
}

Decimal FromArg(const FormatArg& a) {
    Decimal d;
    switch (a.kind()) {
        case FormatArg::Kind::Int:
            d.negative = a.intValue() < 0;
            // Subtracting from an unsigned 0 also works for the smallest int64_t, whose positive
            // value does not fit the signed type.
            d.digits = std::to_string(a.intValue() < 0 ? 0 - static_cast<uint64_t>(a.intValue())
                                                       : static_cast<uint64_t>(a.intValue()));
            break;
        case FormatArg::Kind::UInt:
            d.digits = std::to_string(a.uintValue());
            break;
        case FormatArg::Kind::Bool:
            d.digits = a.intValue() ? "1" : "0";
            break;
        case FormatArg::Kind::Float:
            return FromDouble(a.doubleValue(), 7);
        case FormatArg::Kind::Double:
            return FromDouble(a.doubleValue(), 15);
        default:
            break;
    }
    // A whole number has its point behind the last digit. This must be set before Normalise drops
    // the trailing zeros: 1200 becomes "12" with point 4.
    d.point = static_cast<int>(d.digits.size());
    d.Normalise();
    return d;
}

std::string Group(const std::string& intDigits) {
    std::string out;
    int n = static_cast<int>(intDigits.size());
    for (int i = 0; i < n; ++i) {
        out.push_back(intDigits[static_cast<std::size_t>(i)]);
        // A comma goes behind a digit when the number of digits still to come is a multiple of
        // three, except at the end: in 12345 the 2 has three after it, giving 12,345.
        if ((n - 1 - i) % 3 == 0 && i != n - 1) out.push_back(',');
    }
    return out;
}

// Does not round, so the caller rounds to `decimals` first or, like General, asks for as many as
// the number has.
std::string Fixed(const Decimal& d, int decimals, bool grouping) {
    std::string ip = d.IntegerDigits();
    if (ip.empty()) ip = "0";
    std::string out = d.negative && !d.IsZero() ? "-" : "";
    out += grouping ? Group(ip) : ip;
    if (decimals > 0) out += "." + d.FractionDigits(decimals);
    return out;
}

// `minDigits` only pads: 5 with three digits gives "+005", and a longer exponent is kept whole.
std::string ExponentText(int exp, int minDigits) {
    std::string e = std::to_string(std::abs(exp));
    if (static_cast<int>(e.size()) < minDigits) e.insert(0, static_cast<std::size_t>(minDigits) - e.size(), '0');
    return (exp < 0 ? "-" : "+") + e;
}

// Scientific text "d.ddd" + "E+xx" with `decimals` digits after the point (-1: as many as the number has).
std::string Scientific(Decimal d, int decimals, int expDigits, char e) {
    if (decimals >= 0) d.KeepDigits(decimals + 1);
    // Read after the rounding, because a carry can raise it: 9.99 with one decimal becomes "1"
    // with point 2, so the exponent is 1 and E1 gives 1.0E+001.
    int exp = d.IsZero() ? 0 : d.point - 1;
    std::string m = d.IsZero() ? "0" : d.digits;
    int frac = decimals >= 0 ? decimals : static_cast<int>(m.size()) - 1;
    // Normalise has dropped trailing zeros, so the digits are filled up again to the length asked
    // for.
    m.resize(static_cast<std::size_t>(frac) + 1, '0');
    std::string out = d.negative && !d.IsZero() ? "-" : "";
    out += m.substr(0, 1);
    if (frac > 0) out += "." + m.substr(1);
    return out + e + ExponentText(exp, expDigits);
}

// General form: fixed unless the exponent is at or past `precision` or below -4.
std::string General(const Decimal& d, int precision, char e) {
    int exp = d.IsZero() ? 0 : d.point - 1;
    // With precision 15, 0.0001 stays fixed, 0.00001 becomes 1E-05, and 1E+15 is the first power
    // of ten in scientific form.
    if (exp >= precision || exp < -4) return Scientific(d, -1, 2, e);
    // Just enough decimals for the stored digits: 0.05 has one digit and point -1, so two; 1200
    // has two digits and point 4, so none.
    int decimals = std::max(0, static_cast<int>(d.digits.size()) - d.point);
    return Fixed(d, decimals, false);
}

// Also the fallback when a format does not apply to a number. NaN and infinity are answered before
// any digits are taken.
std::string DefaultText(const FormatArg& a) {
    switch (a.kind()) {
        case FormatArg::Kind::Null:
            return {};
        case FormatArg::Kind::Bool:
            return a.intValue() ? "True" : "False";
        case FormatArg::Kind::Text:
            return a.text();
        case FormatArg::Kind::Date:
            return DateFormat::Format(a.dateValue());
        case FormatArg::Kind::Span:
            return a.spanValue().ToString();
        case FormatArg::Kind::Int:
            return std::to_string(a.intValue());
        case FormatArg::Kind::UInt:
            return std::to_string(a.uintValue());
        case FormatArg::Kind::Float:
        case FormatArg::Kind::Double: {
            double v = a.doubleValue();
            if (std::isnan(v)) return "NaN";
            if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
            return General(FromShortest(a), 15, 'E');
        }
    }
    return {};
}

std::string Hex(const FormatArg& a, int width, bool upper) {
    uint64_t v = a.kind() == FormatArg::Kind::Int ? static_cast<uint64_t>(a.intValue()) : a.uintValue();
    // A negative int arrives sign-extended to 64 bits and is cut back to the width of its own
    // type: -1 gives FF from an int8_t and FFFFFFFF from an int32_t. A 64-bit value needs no cut,
    // and shifting by 64 would be undefined.
    if (a.bits() < 64) v &= (uint64_t{1} << a.bits()) - 1;
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v, 16);
    std::string s(buf, r.ptr);
    if (upper) std::transform(s.begin(), s.end(), s.begin(), [](char c) { return static_cast<char>(std::toupper(c)); });
    if (static_cast<int>(s.size()) < width) s.insert(0, static_cast<std::size_t>(width) - s.size(), '0');
    return s;
}

// --- custom patterns -------------------------------------------------------------------------------------

std::vector<std::string_view> Sections(std::string_view pattern) {
    // Holds views into `pattern`, at least one even when that is empty, so a caller may take the
    // first unchecked. A semicolon in quotes or after a backslash does not split.
    std::vector<std::string_view> out;
    std::size_t start = 0;
    char quote = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '\\') {
            ++i;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == ';') {
            out.push_back(pattern.substr(start, i - start));
            start = i + 1;
        }
    }
    out.push_back(pattern.substr(start));
    return out;
}

// What has to be known about a section before its first digit is written: how far to shift, where
// to round and which zeros to force.
struct PatternInfo {
    int intPlaceholders = 0;
    // Integer places from the first '0' on, '#' included: "0##" and "000" both give 3, "##0" gives
    // 1.
    int minInt = 0;
    int fracPlaceholders = 0;
    // Place of the last '0' in the fraction; zeros behind it are trimmed. "0.0#" gives 1, "0.#0"
    // gives 2.
    int minFrac = 0;
    bool grouping = false;
    int scale = 0;  // powers of ten to shift by
    bool hasPoint = false;
};

// Calls `literal(text)` for literals and `placeholder(fraction)` for 0/#, in order; `point()` at the first '.'.
template <class Lit, class Ph, class Pt, class Comma>
void WalkPattern(std::string_view p, Lit literal, Ph placeholder, Pt point, Comma comma) {
    // Analyse and Custom both use this walk, so the placeholders counted in the first pass are the
    // ones filled in the second. Once a '.' has been met, later placeholders belong to the
    // fraction.
    bool inFraction = false;
    for (std::size_t i = 0; i < p.size(); ++i) {
        char c = p[i];
        if (c == '\'' || c == '"') {
            std::size_t end = p.find(c, i + 1);
            // A quote left open runs to the end of the section.
            if (end == std::string_view::npos) end = p.size();
            literal(p.substr(i + 1, end - i - 1));
            i = end;
        } else if (c == '\\') {
            // A backslash at the very end has nothing to escape and is dropped.
            if (i + 1 < p.size()) literal(p.substr(++i, 1));
        } else if (c == '0' || c == '#') {
            placeholder(inFraction, c == '0');
        } else if (c == '.' && !inFraction) {
            inFraction = true;
            point();
        } else if (c == '.') {
            literal(p.substr(i, 1));
        } else if (c == ',' && !inFraction) {
            comma(i);
        } else {
            literal(p.substr(i, 1));
        }
    }
}

PatternInfo Analyse(std::string_view p) {
    PatternInfo info;
    int intSinceZero = -1;  // placeholders counted from the first integer '0'
    int fracIndex = 0;
    int pendingCommas = 0;  // commas directly after the last integer placeholder
    bool afterPlaceholder = false;
    WalkPattern(
        p,
        [&](std::string_view lit) {
            if (lit == "%") info.scale += 2;
            if (lit == "\xE2\x80\xB0") info.scale += 3;  // per mille
        },
        [&](bool fraction, bool zero) {
            if (fraction) {
                ++fracIndex;
                ++info.fracPlaceholders;
                if (zero) info.minFrac = fracIndex;
                return;
            }
            // A comma means grouping only when another integer placeholder follows it. Those still
            // pending at the point or at the end divide by 1000 each: "#,##0" groups, while "0,,"
            // shows 2500000 as 3.
            if (pendingCommas > 0) info.grouping = true;
            pendingCommas = 0;
            afterPlaceholder = true;
            ++info.intPlaceholders;
            if (zero && intSinceZero < 0) intSinceZero = 0;
            if (intSinceZero >= 0) ++intSinceZero;
        },
        [&] {
            info.hasPoint = true;
            info.scale -= 3 * pendingCommas;
            pendingCommas = 0;
        },
        [&](std::size_t) {
            // Commas ahead of the first integer placeholder have no effect.
            if (afterPlaceholder) ++pendingCommas;
        });
    if (!info.hasPoint) info.scale -= 3 * pendingCommas;
    info.minInt = std::max(0, intSinceZero);
    return info;
}

// Rounds the value as the first section asks, chooses the section by that result, then walks the
// chosen one to lay the digits into its placeholders.
std::string Custom(const FormatArg& a, std::string_view pattern) {
    Decimal d = FromArg(a);
    std::vector<std::string_view> sections = Sections(pattern);
    std::string_view section = sections[0];
    bool sign = true;
    auto prepare = [&](std::string_view s) {
        PatternInfo info = Analyse(s);
        // Starts from the unrounded value each time, so a later section can show digits the first
        // one rounded away: -1.25 in "0;0.00" gives 1.25.
        Decimal r = d;
        // The shift comes before the rounding, so the decimals count in the scaled number: 0.256
        // in "0%" is rounded as 25.6 and gives 26%.
        r.point += info.scale;
        if (!r.IsZero()) r.RoundToDecimals(info.fracPlaceholders);
        return std::pair{info, r};
    };
    // Named variables, not a structured binding: the lambdas below capture them.
    PatternInfo info;
    Decimal rounded;
    std::tie(info, rounded) = prepare(section);
    // The choice looks at the rounded value: -0.001 in "0.00;(0.00);none" rounds to zero, so it
    // takes the third section, not the second. An empty section counts as absent and leaves the
    // first in use.
    if (sections.size() >= 2 && d.negative && !rounded.IsZero() && !sections[1].empty()) {
        section = sections[1];
        // The negative section brings its own mark: -5 in "0;(0)" gives (5).
        sign = false;
        std::tie(info, rounded) = prepare(section);
    } else if (sections.size() >= 3 && rounded.IsZero() && !sections[2].empty()) {
        section = sections[2];
        std::tie(info, rounded) = prepare(section);
    }

    std::string intDigits = rounded.IntegerDigits();
    if (static_cast<int>(intDigits.size()) < info.minInt)
        intDigits.insert(0, static_cast<std::size_t>(info.minInt) - intDigits.size(), '0');
    // Forced zeros stay and other trailing ones go: 2 starts with "00" in both "0.0#" and "0.##",
    // keeps "0" in the first and nothing in the second, where the point is then left out too.
    std::string frac = rounded.FractionDigits(info.fracPlaceholders);
    while (static_cast<int>(frac.size()) > info.minFrac && frac.back() == '0') frac.pop_back();
    // Comes after the zero padding, so padded zeros are grouped as well: 12 in "0,000" gives
    // 0,012.
    if (info.grouping) intDigits = Group(intDigits);

    std::string out = sign && rounded.negative && !rounded.IsZero() ? "-" : "";
    int len = static_cast<int>(intDigits.size());
    int k = info.intPlaceholders;
    int intIndex = 0;
    int fracIndex = 0;
    WalkPattern(
        section, [&](std::string_view lit) { out += lit; },
        [&](bool fraction, bool) {
            if (fraction) {
                if (fracIndex < static_cast<int>(frac.size())) out.push_back(frac[static_cast<std::size_t>(fracIndex)]);
                ++fracIndex;
                return;
            }
            // Placeholders take digits from the right; the first one takes every digit left over.
            int j = len - k + intIndex;
            // Grouped text goes out whole at the first placeholder, and the others write nothing.
            if (info.grouping) {
                if (intIndex == 0) out += intDigits;
            } else if (intIndex == 0) {
                // 12345 in "00-00" has len 5 and k 4, so j starts at 1: the first placeholder
                // writes "12" and the others one digit each, giving 123-45. While j is negative
                // there are more placeholders than digits, and nothing is written.
                if (j >= 0) out += intDigits.substr(0, static_cast<std::size_t>(j) + 1);
            } else if (j >= 0) {
                out.push_back(intDigits[static_cast<std::size_t>(j)]);
            }
            ++intIndex;
        },
        [&] {
            if (!frac.empty()) out.push_back('.');
        },
        [](std::size_t) {});
    if (k == 0 && !intDigits.empty() && info.fracPlaceholders > 0) {
        // No integer placeholder: the integer digits still lead the number.
        std::size_t at = out.find('.');
        // 12.5 in ".00" has produced ".50" up to here and becomes 12.50.
        out.insert(at == std::string::npos ? out.size() : at, intDigits);
    }
    return out;
}

// `ok` comes back false for an unknown letter, and for D or X on a number that is not an integer;
// NumberText then falls back to the default text. A negative `precision` means none was given, and
// the letter uses its own default.
std::string Standard(const FormatArg& a, char letter, int precision, bool& ok) {
    ok = true;
    bool isInt = a.IsInteger() || a.kind() == FormatArg::Kind::Bool;
    char upper = static_cast<char>(std::toupper(letter));
    switch (upper) {
        case 'D': {
            if (!isInt) break;
            Decimal d = FromArg(a);
            std::string s = d.IsZero() ? "0" : d.IntegerDigits();
            // The width counts digits without the minus: -42 in D5 gives -00042.
            if (static_cast<int>(s.size()) < precision)
                s.insert(0, static_cast<std::size_t>(precision) - s.size(), '0');
            return (d.negative ? "-" : "") + s;
        }
        case 'X':
            if (!isInt) break;
            return Hex(a, precision, letter == 'X');
        case 'F':
        case 'N':
        case 'P': {
            Decimal d = FromArg(a);
            int decimals = precision < 0 ? 2 : precision;
            // Moving the point gives the percentage with no arithmetic. It precedes the rounding,
            // so 0.256 in P1 gives 25.6 %.
            if (upper == 'P') d.point += 2;
            d.RoundToDecimals(decimals);
            std::string s = Fixed(d, decimals, upper != 'F');
            return upper == 'P' ? s + " %" : s;
        }
        case 'E':
            return Scientific(FromArg(a), precision < 0 ? 6 : precision, 3, letter);
        case 'G':
        case 'R': {
            // G0 is the same as plain G, and R ignores its precision.
            if (precision <= 0 || upper == 'R') {
                if (isInt) return DefaultText(a);
                return General(FromShortest(a), 15, letter == 'g' ? 'e' : 'E');
            }
            Decimal d = FromArg(a);
            // Rounding first lets a carry count in the exponent test: 999.6 in G3 becomes 1000,
            // whose exponent 3 reaches the precision, so the text is 1E+03.
            d.KeepDigits(precision);
            return General(d, precision, letter == 'g' ? 'e' : 'E');
        }
        default:
            break;
    }
    ok = false;
    return {};
}

std::string NumberText(const FormatArg& a, std::string_view format) {
    if (format.empty()) return DefaultText(a);
    if (a.kind() == FormatArg::Kind::Double || a.kind() == FormatArg::Kind::Float) {
        double v = a.doubleValue();
        // A Decimal has no way to hold these, so they skip the format.
        if (std::isnan(v) || std::isinf(v)) return DefaultText(a);
    }
    // A letter with at most two digits behind it is a standard format. "D3" is one, while "N100"
    // is too long and is walked as a pattern.
    bool standard =
        std::isalpha(static_cast<unsigned char>(format[0])) &&
        (format.size() == 1 || (format.size() <= 3 && std::all_of(format.begin() + 1, format.end(),
                                                                  [](char c) { return c >= '0' && c <= '9'; })));
    if (!standard) return Custom(a, format);
    int precision = -1;
    if (format.size() > 1) std::from_chars(format.data() + 1, format.data() + format.size(), precision);
    bool ok = false;
    std::string s = Standard(a, format[0], precision, ok);
    if (ok) return s;
    Log::Warning(fmt::format("StringFormat: format \"{}\" does not apply to {}", format, DefaultText(a)));
    return DefaultText(a);
}

std::string_view Trim(std::string_view s) {
    auto ws = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (!s.empty() && ws(s.front())) s.remove_prefix(1);
    while (!s.empty() && ws(s.back())) s.remove_suffix(1);
    return s;
}

template <class T>
bool ParseInteger(std::string_view text, T& out) {
    // Stays 0 unless the whole text is read and fits T, so "12abc" fails instead of giving 12.
    out = 0;
    std::string_view s = Trim(text);
    // from_chars reads a minus itself but refuses a plus.
    if (!s.empty() && s[0] == '+') s.remove_prefix(1);
    if (s.empty() || s[0] == '+') return false;
    T v{};
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return false;
    out = v;
    return true;
}

// The casts matter because tolower is undefined for negative values other than EOF, and char may
// be signed.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

std::string StringFormat::ToString(const FormatArg& value, std::string_view format) {
    // Int, UInt, Float and Double alone get as far as NumberText. Bool is caught before it, so
    // true prints as "True" under any format.
    if (value.kind() == FormatArg::Kind::Text || value.kind() == FormatArg::Kind::Null) return DefaultText(value);
    if (value.kind() == FormatArg::Kind::Bool) return DefaultText(value);
    if (value.kind() == FormatArg::Kind::Date) return DateFormat::Format(value.dateValue(), format);
    if (value.kind() == FormatArg::Kind::Span) return value.spanValue().ToString(format);
    return NumberText(value, format);
}

std::string StringFormat::FormatArgs(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16);
    auto asWritten = [&](std::size_t from, std::size_t to, std::string_view why) {
        out.append(format.substr(from, to - from));
        Log::Warning(fmt::format("StringFormat: {} \"{}\" in \"{}\"", why, format.substr(from, to - from), format));
    };
    std::size_t i = 0;
    while (i < format.size()) {
        char c = format[i];
        // A lone closing brace is taken literally too, so "}" and "}}" both give one.
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') ++i;
            out.push_back('}');
            ++i;
            continue;
        }
        if (c != '{') {
            out.push_back(c);
            ++i;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out.push_back('{');
            i += 2;
            continue;
        }
        // The first closing brace ends the item, so a format inside it cannot contain one, not
        // even quoted.
        std::size_t close = format.find('}', i + 1);
        if (close == std::string_view::npos) {
            asWritten(i, format.size(), "unclosed placeholder");
            break;
        }
        std::string_view body = format.substr(i + 1, close - i - 1);
        // Splitting at the first colon leaves later ones to the format, as in "{0:HH:mm}". The
        // alignment comma is looked for in front of the colon only, so the one in "{0:#,##0}"
        // stays with the pattern.
        std::size_t colon = body.find(':');
        std::string_view head = body.substr(0, colon);
        std::string_view spec = colon == std::string_view::npos ? std::string_view{} : body.substr(colon + 1);
        std::size_t commaAt = head.find(',');
        std::string_view indexText = Trim(head.substr(0, commaAt));
        // from_chars leaves its target alone when a number does not fit, so starting at -1 makes
        // an oversized index count as malformed.
        int index = -1;
        int align = 0;
        bool valid = !indexText.empty() &&
                     std::from_chars(indexText.data(), indexText.data() + indexText.size(), index).ptr ==
                         indexText.data() + indexText.size() &&
                     index >= 0;
        if (valid && commaAt != std::string_view::npos) {
            std::string_view alignText = Trim(head.substr(commaAt + 1));
            valid = !alignText.empty() &&
                    std::from_chars(alignText.data(), alignText.data() + alignText.size(), align).ptr ==
                        alignText.data() + alignText.size();
        }
        if (!valid) {
            asWritten(i, close + 1, "malformed placeholder");
        } else if (static_cast<std::size_t>(index) >= args.size()) {
            asWritten(i, close + 1, "no argument for");
        } else {
            std::string text = ToString(args[static_cast<std::size_t>(index)], spec);
            int pad = std::abs(align) - Utf16::Length(text);
            if (pad > 0 && align > 0) out.append(static_cast<std::size_t>(pad), ' ');
            out += text;
            if (pad > 0 && align < 0) out.append(static_cast<std::size_t>(pad), ' ');
        }
        // Scanning goes on behind the item in the format, never in the inserted text, so braces
        // inside an argument come out unchanged.
        i = close + 1;
    }
    return out;
}

// The type of `out` sets the range: "2147483648" fails here and succeeds in TryParseLong.
bool StringFormat::TryParseInt(std::string_view text, int32_t& out) {
    return ParseInteger(text, out);
}
bool StringFormat::TryParseLong(std::string_view text, int64_t& out) {
    return ParseInteger(text, out);
}

bool StringFormat::TryParseDouble(std::string_view text, double& out) {
    out = 0;
    std::string_view s = Trim(text);
    bool negative = false;
    // The sign comes off first so that "-Infinity" can be matched as a word. A second sign is
    // refused once the text is cleaned, so "--5" fails.
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) return false;
    if (EqualsNoCase(s, "NaN")) {
        out = std::nan("");
        return true;
    }
    if (EqualsNoCase(s, "Infinity") || s == "\xE2\x88\x9E") {
        out = negative ? -HUGE_VAL : HUGE_VAL;
        return true;
    }
    // Thousands separators may appear in the integer part only.
    std::string clean;
    bool seenPoint = false;
    for (char c : s) {
        if (c == '.' || c == 'e' || c == 'E') seenPoint = true;
        // Commas are dropped without checking their places, so "1,234.5" gives 1234.5 but "1,5"
        // gives 15. After a point or an exponent a comma fails the parse.
        if (c == ',' && !seenPoint) continue;
        // Refusing letters other than e also keeps out words that from_chars would accept itself,
        // such as "inf".
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-'))
            return false;
        clean.push_back(c);
    }
    if (clean.empty() || clean[0] == '+' || clean[0] == '-') return false;
    double v = 0;
    auto r = std::from_chars(clean.data(), clean.data() + clean.size(), v);
    // Anything left unread fails the parse: "1.2.3" stops at the second point.
    if (r.ptr != clean.data() + clean.size()) return false;
    if (r.ec == std::errc::result_out_of_range) {
        // Too large reads as infinity, too small as zero.
        std::size_t e = clean.find_first_of("eE");
        bool tiny = e != std::string::npos && e + 1 < clean.size() && clean[e + 1] == '-';
        v = tiny ? 0.0 : HUGE_VAL;
    } else if (r.ec != std::errc()) {
        return false;
    }
    out = negative ? -v : v;
    return true;
}

bool StringFormat::TryParseFloat(std::string_view text, float& out) {
    // TryParseDouble sets this to 0 on failure, so `out` is written in either case.
    double v = 0;
    bool ok = TryParseDouble(text, v);
    out = static_cast<float>(v);
    return ok;
}

}  // namespace engine
