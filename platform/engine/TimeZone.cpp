/*
 * Converts between epoch milliseconds and calendar fields, and between UTC and the wall clocks of
 * time zones, with ICU supplying the zone rules. CivilTime does pure calendar arithmetic and knows
 * no zone; TimeZone adds or removes the offset around it. UTC to local needs one offset lookup,
 * but local to UTC can have no answer or two, so that direction and the ambiguity checks all go
 * through CountLocalSolutions. The factories wrap an ICU zone in a shared Impl that is not changed
 * once a TimeZone holds it.
 */
#include "TimeZone.h"

#include "platform/engine/Clock.h"

#include <unicode/locid.h>
#include <unicode/simpletz.h>
#include <unicode/strenum.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>

namespace engine {

namespace {

constexpr std::int64_t kMsPerDay = 86'400'000;

// Rounds towards minus infinity where plain division rounds towards zero. Millisecond -1 must fall
// on day -1, not day 0, or dates before 1970 would come out wrong.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Days since 1970-01-01 of a proleptic Gregorian date.
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day comes last, where it shifts no other month.
    y -= m <= 2;
    const std::int64_t era = FloorDiv(y, 400);
    const std::int64_t yoe = y - era * 400;
    // With March as month 0, (153 * month + 2) / 5 is the number of days before that month: 31 for
    // April, 61 for May.
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // A 400-year cycle has 146,097 days, and 719,468 days lie between 0000-03-01 and 1970-01-01.
    // For 1970-01-01 the era is 4 and doe is 135,080, which gives exactly 0.
    return era * 146097 + doe - 719468;
}

std::string ToUtf8(const icu::UnicodeString& s) {
    std::string out;
    s.toUTF8String(out);
    return out;
}

icu::UnicodeString FromUtf8(std::string_view s) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(s.data(), static_cast<int32_t>(s.size())));
}

}  // namespace

std::int64_t CivilTime::ToEpochMs() const {
    // Out-of-range months roll into neighbouring years so callers can do simple month arithmetic.
    std::int64_t y = year + FloorDiv(month - 1, 12);
    // Brings the month back to 1..12: month 13 of 2023 becomes January 2024, and month 0 becomes
    // December of the year before.
    const int m = static_cast<int>(month - 1 - FloorDiv(month - 1, 12) * 12) + 1;
    // The day is an offset from the first of the month, so day 0 of March is the last day of
    // February. Hours and smaller fields carry over in the same way.
    const std::int64_t days = DaysFromCivil(y, m, 1) + (day - 1);
    return days * kMsPerDay + ((hour * 60LL + minute) * 60LL + second) * 1000LL + millisecond;
}

// Inverse of ToEpochMs for in-range fields. Floor division keeps rem non-negative: -1 ms gives day
// -1 and 86,399,999 ms, which is 1969-12-31 23:59:59.999.
CivilTime CivilTime::FromEpochMs(std::int64_t ms) {
    const std::int64_t days = FloorDiv(ms, kMsPerDay);
    std::int64_t rem = ms - days * kMsPerDay;
    const std::int64_t z = days + 719468;
    const std::int64_t era = FloorDiv(z, 146097);
    const std::int64_t doe = z - era * 146097;
    // Takes the leap days out before dividing by 365. The last term matters on the final day of a
    // cycle: for doe 146,096 it makes 145,999 / 365 = 399, where 146,000 would give year 400.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    CivilTime t;
    t.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // Months 10 and 11 of the March-based year are January and February, which is also why the
    // next line adds the year back for them.
    t.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    t.year = static_cast<int>(yoe + era * 400 + (t.month <= 2));
    t.millisecond = static_cast<int>(rem % 1000);
    rem /= 1000;
    t.second = static_cast<int>(rem % 60);
    rem /= 60;
    t.minute = static_cast<int>(rem % 60);
    t.hour = static_cast<int>(rem / 60);
    // Day 0 was a Thursday, hence the 4; floor division keeps the result in 0..6 before 1970 too,
    // so day -5 gives 6, a Saturday.
    t.dayOfWeek = static_cast<int>(days + 4 - FloorDiv(days + 4, 7) * 7);
    t.dayOfYear = static_cast<int>(days - DaysFromCivil(t.year, 1, 1) + 1);
    return t;
}

// The round trip through milliseconds normalises the fields and fills in dayOfWeek and dayOfYear:
// 30 February 2023 becomes 2 March.
CivilTime CivilTime::Make(int year, int month, int day, int hour, int minute, int second, int ms) {
    CivilTime t;
    t.year = year;
    t.month = month;
    t.day = day;
    t.hour = hour;
    t.minute = minute;
    t.second = second;
    t.millisecond = ms;
    return FromEpochMs(t.ToEpochMs());
}

struct TimeZone::Impl {
    std::string id;
    std::unique_ptr<const icu::TimeZone> zone;
    bool custom = false;
    std::string displayName;   // custom zones only
    std::string standardName;  // custom zones only
};

namespace {

// Takes ownership of zone, so callers pass a released, cloned or new object. The result is still
// mutable, which lets CreateCustom fill in its names before sharing it.
std::shared_ptr<TimeZone::Impl> MakeImpl(std::string id, icu::TimeZone* zone) {
    auto impl = std::make_shared<TimeZone::Impl>();
    impl->id = std::move(id);
    impl->zone.reset(zone);
    return impl;
}

}  // namespace

std::optional<TimeZone> TimeZone::FromIanaId(std::string_view id) {
    if (id.empty()) return std::nullopt;
    std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone(FromUtf8(id)));
    icu::UnicodeString resolved;
    // For an id it does not know, ICU answers a placeholder zone rather than null, so the resolved
    // id has to be checked as well.
    if (!zone || zone->getID(resolved) == icu::UnicodeString(UCAL_UNKNOWN_ZONE_ID)) return std::nullopt;
    return TimeZone(MakeImpl(std::string(id), zone.release()));
}

std::optional<TimeZone> TimeZone::FromWindowsId(std::string_view windowsId) {
    auto iana = WindowsToIana(windowsId);
    if (!iana) return std::nullopt;
    auto zone = FromIanaId(*iana);
    if (!zone) return std::nullopt;
    // Keep the name the caller asked for, as lookups by either naming should round-trip.
    auto impl = MakeImpl(std::string(windowsId), zone->impl_->zone->clone());
    return TimeZone(std::move(impl));
}

std::optional<TimeZone> TimeZone::FindSystemTimeZoneById(std::string_view id) {
    if (auto zone = FromIanaId(id)) return zone;
    return FromWindowsId(id);
}

TimeZone TimeZone::Utc() {
    // ICU owns the zone getGMT returns; the clone is what Impl may delete.
    static const TimeZone utc(MakeImpl("UTC", icu::TimeZone::getGMT()->clone()));
    return utc;
}

TimeZone TimeZone::Local() {
    return Clock::DeviceZone();
}

// Falls back to UTC when ICU cannot tell the host's zone, so callers always get a usable zone.
TimeZone TimeZone::Host() {
    std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::detectHostTimeZone());
    if (!zone) return Utc();
    icu::UnicodeString id;
    zone->getID(id);
    if (id == icu::UnicodeString(UCAL_UNKNOWN_ZONE_ID)) return Utc();
    return TimeZone(MakeImpl(ToUtf8(id), zone.release()));
}

TimeZone TimeZone::CreateCustom(const std::string& id, std::int64_t baseOffsetMs, std::string displayName,
                                std::string standardName) {
    // The library keeps offsets in 32-bit milliseconds; real offsets are within ±1 day.
    const auto offset = static_cast<int32_t>(std::clamp<std::int64_t>(baseOffsetMs, -kMsPerDay + 1, kMsPerDay - 1));
    auto impl = MakeImpl(id, new icu::SimpleTimeZone(offset, FromUtf8(id)));
    impl->custom = true;
    if (displayName.empty()) displayName = id;
    impl->displayName = std::move(displayName);
    // Reads the name from impl because the parameter has been moved from. With neither name given,
    // both end up as the id.
    if (standardName.empty()) standardName = impl->displayName;
    impl->standardName = std::move(standardName);
    return TimeZone(std::move(impl));
}

// The list is built on the first call and copied out on later ones. It holds canonical ids, so an
// alias that FromIanaId accepts may be absent.
std::vector<std::string> TimeZone::SystemZoneIds() {
    static const std::vector<std::string> ids = [] {
        std::vector<std::string> out;
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::StringEnumeration> e(
            icu::TimeZone::createTimeZoneIDEnumeration(UCAL_ZONE_TYPE_CANONICAL, nullptr, nullptr, status));
        if (U_FAILURE(status) || !e) return out;
        while (const icu::UnicodeString* s = e->snext(status)) {
            if (U_FAILURE(status)) break;
            out.push_back(ToUtf8(*s));
        }
        std::sort(out.begin(), out.end());
        return out;
    }();
    return ids;
}

std::optional<std::string> TimeZone::WindowsToIana(std::string_view windowsId) {
    if (windowsId.empty()) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString id;
    // The null region asks for the default tz-database zone of the Windows name. An unmapped name
    // leaves id empty without an error, hence both checks.
    icu::TimeZone::getIDForWindowsID(FromUtf8(windowsId), nullptr, id, status);
    if (U_FAILURE(status) || id.isEmpty()) return std::nullopt;
    return ToUtf8(id);
}

// Several tz-database ids can share one Windows name, so converting there and back may give a
// different id.
std::optional<std::string> TimeZone::IanaToWindows(std::string_view ianaId) {
    if (ianaId.empty()) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString id;
    icu::TimeZone::getWindowsID(FromUtf8(ianaId), id, status);
    if (U_FAILURE(status) || id.isEmpty()) return std::nullopt;
    return ToUtf8(id);
}

const std::string& TimeZone::Id() const {
    return impl_->id;
}
bool TimeZone::IsCustom() const {
    return impl_->custom;
}

std::string TimeZone::DisplayName() const {
    if (impl_->custom) return impl_->displayName;
    icu::UnicodeString name;
    // The generic name favours neither standard nor daylight time, and the fixed English locale
    // keeps the text independent of the host's language.
    impl_->zone->getDisplayName(false, icu::TimeZone::LONG_GENERIC, icu::Locale::getEnglish(), name);
    return ToUtf8(name);
}

std::string TimeZone::StandardName() const {
    if (impl_->custom) return impl_->standardName;
    icu::UnicodeString name;
    impl_->zone->getDisplayName(false, icu::TimeZone::LONG, icu::Locale::getEnglish(), name);
    return ToUtf8(name);
}

std::string TimeZone::DaylightName() const {
    // A custom zone has no daylight saving, so its standard name serves here.
    if (impl_->custom) return impl_->standardName;
    icu::UnicodeString name;
    impl_->zone->getDisplayName(true, icu::TimeZone::LONG, icu::Locale::getEnglish(), name);
    return ToUtf8(name);
}

std::int64_t TimeZone::BaseUtcOffsetMs() const {
    return impl_->zone->getRawOffset();
}

std::int64_t TimeZone::UtcOffsetMs(std::int64_t utcMs) const {
    int32_t raw = 0;
    int32_t dst = 0;
    UErrorCode status = U_ZERO_ERROR;
    // The false says that the time passed is UTC, not local. If the lookup fails, the base offset
    // stands in.
    impl_->zone->getOffset(static_cast<UDate>(utcMs), false, raw, dst, status);
    if (U_FAILURE(status)) return impl_->zone->getRawOffset();
    return static_cast<std::int64_t>(raw) + dst;
}

bool TimeZone::IsDaylightSavingTime(std::int64_t utcMs) const {
    int32_t raw = 0;
    int32_t dst = 0;
    UErrorCode status = U_ZERO_ERROR;
    impl_->zone->getOffset(static_cast<UDate>(utcMs), false, raw, dst, status);
    return U_SUCCESS(status) && dst != 0;
}

bool TimeZone::SupportsDaylightSavingTime() const {
    return impl_->zone->useDaylightTime();
}

CivilTime TimeZone::ToLocal(std::int64_t utcMs) const {
    return CivilTime::FromEpochMs(ToLocalMs(utcMs));
}

// Writes the instants (ascending) whose wall-clock reading is localMs; 0 in a gap, 2 in an overlap.
// Offsets a day either side bracket any one transition.
int TimeZone::CountLocalSolutions(std::int64_t localMs, std::int64_t* solutions) const {
    const std::array<std::int64_t, 3> offsets = {UtcOffsetMs(localMs - kMsPerDay), UtcOffsetMs(localMs),
                                                 UtcOffsetMs(localMs + kMsPerDay)};
    int n = 0;
    for (std::int64_t offset : offsets) {
        const std::int64_t utc = localMs - offset;
        // A candidate counts only if its offset is really in effect at that instant. With clocks
        // going back from UTC-7 to UTC-8 at 09:00 UTC, 01:30 local gives 08:30 and 09:30 UTC, and
        // both pass. Going forward at 10:00 UTC, 02:30 gives 09:30 and 10:30, and neither does.
        if (UtcOffsetMs(utc) != offset) continue;
        // Away from a transition the three offsets are equal and yield the same instant, which
        // must count once.
        if (std::find(solutions, solutions + n, utc) != solutions + n) continue;
        solutions[n++] = utc;
    }
    std::sort(solutions, solutions + n);
    return n;
}

std::int64_t TimeZone::LocalMsToUtcMs(std::int64_t localMs) const {
    std::array<std::int64_t, 3> solutions{};
    const int n = CountLocalSolutions(localMs, solutions.data());
    // In that forward change, 02:30 read at UTC-8 is 10:30 UTC, which the clocks show as 03:30.
    if (n == 0) return localMs - UtcOffsetMs(localMs - kMsPerDay);  // read with the offset before the gap
    if (n == 1) return solutions[0];
    for (int i = 0; i < n; ++i) {
        if (!IsDaylightSavingTime(solutions[i])) return solutions[i];
    }
    // Reached when all the solutions are in daylight time; the latest one is taken.
    return solutions[n - 1];
}

bool TimeZone::IsAmbiguousTime(const CivilTime& local) const {
    std::array<std::int64_t, 3> solutions{};
    return CountLocalSolutions(local.ToEpochMs(), solutions.data()) > 1;
}

bool TimeZone::IsInvalidTime(const CivilTime& local) const {
    std::array<std::int64_t, 3> solutions{};
    return CountLocalSolutions(local.ToEpochMs(), solutions.data()) == 0;
}

// Zones with the same rules but different ids are unequal, so a zone found by its Windows name
// differs from the same zone found by its tz-database id. Custom display and standard names are
// not compared.
bool TimeZone::operator==(const TimeZone& o) const {
    return impl_ == o.impl_ ||
           (impl_->id == o.impl_->id && impl_->custom == o.impl_->custom && impl_->zone->hasSameRules(*o.impl_->zone));
}

}  // namespace engine
