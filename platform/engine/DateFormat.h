#pragma once

#include "platform/engine/TimeZone.h"

#include <string>
#include <string_view>

namespace engine {

// Invariant date and time text of wall-clock fields.
// Standard: d "MM/dd/yyyy", D "dddd, dd MMMM yyyy", t "HH:mm", T "HH:mm:ss", g "MM/dd/yyyy HH:mm",
// G (also "") "MM/dd/yyyy HH:mm:ss", f, F (D with t or T), M "MMMM dd", Y "yyyy MMMM", s "yyyy-MM-ddTHH:mm:ss".
// Custom: yyyy, yy, y, MMMM, MMM, MM, M, dddd, ddd, dd, d, HH, H, hh, h, mm, m, ss, s, f..fffffff, F..FFFFFFF,
// tt, t, 'quoted' or "quoted" text, \ escapes, %x for one specifier alone; '/' and ':' stay as written and
// any other character is copied.
struct DateFormat {
    static std::string Format(const CivilTime& time, std::string_view format = {});

    // The text must match the pattern exactly (standard letters allowed). Numeric fields of two letters take
    // exactly two digits, of one letter one or two; "yy" maps 00..29 to 2000s. A failure, including a date
    // that does not exist, answers false and 0001-01-01 00:00.
    static bool TryParseExact(std::string_view text, std::string_view format, CivilTime& out);
};

}  // namespace engine
