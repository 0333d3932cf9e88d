/*
 * Turns stamps into calendar dates, durations and texts, in the device's zone or the server's. Two
 * clocks come from the run state: GetTimeStamp drives the day, week and month tests, while NetTime
 * drives remaining time and expiry; both read 0 without a run state. Server-zone conversions use a
 * zone looked up once and cached, or a built-in daylight-saving rule when the lookup fails. Stamps
 * are milliseconds unless a useMilliseconds flag says they are seconds.
 */
#include "model/ServerClock.h"

#include "VornGameDataId.h"

#include "framework/localisation/Localizer.h"
#include "model/GameRunState.h"
#include "model/GameRunningData.h"
#include "model/IModelHost.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"
#include "platform/engine/StringFormat.h"

#include <fmt/format.h>

#include <charconv>

namespace game {
namespace {

constexpr std::int64_t kDayMs = 86'400'000;
// The mask keeps the low 62 bits, the ticks; kLocalKind sets bit 63 alone, which reads as 2 in the
// top two bits.
constexpr std::uint64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFFull;
constexpr std::uint64_t kLocalKind = 0x8000'0000'0000'0000ull;
// 9999-12-31 23:59:59.9999999.
constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;
constexpr std::int64_t kHourMs = 3'600'000;

// The signed cast makes stamps of 2^63 and above negative, so they give 0 just as a zero stamp
// does. In seconds, 5 becomes 5000.
std::int64_t ToMs(std::uint64_t stamp, bool useMilliseconds) {
    const auto s = static_cast<std::int64_t>(stamp);
    if (s <= 0) return 0;
    return useMilliseconds ? s : s * 1000;
}

bool InCalendar(std::uint64_t stamp, bool useMilliseconds) {
    return useMilliseconds ? stamp <= ServerClock::kMaxStampMs : stamp <= ServerClock::kMaxStampMs / 1000;
}

// Days since 1970-01-01 of a local calendar date.
std::int64_t DayNumber(const engine::CivilTime& t) {
    // Dropping the time of day leaves a whole number of days, so the division is exact and does
    // not round dates before 1970 towards zero.
    return engine::CivilTime::Make(t.year, t.month, t.day).ToEpochMs() / kDayMs;
}

std::uint64_t Now(bool useMilliseconds) {
    return ServerClock::GetTimeStamp(useMilliseconds);
}

// Pads 0 to 9 only: 5 gives "05", while 120 stays "120" and negative numbers keep their plain
// form.
std::string Two(std::int64_t v) {
    return v >= 0 && v < 10 ? "0" + std::to_string(v) : std::to_string(v);
}

std::string Formatted(int row, std::int64_t n) {
    return engine::StringFormat::Format(ServerClock::GetShowText(row), n);
}

std::string Localised(std::string_view key, std::int64_t n) {
    return engine::StringFormat::Format(Localizer::Get(key), n);
}

// The second Sunday of March and the first Sunday of November of a year, as days since 1970.
std::int64_t NthSunday(int year, int month, int n) {
    const auto first = engine::CivilTime::FromEpochMs(engine::CivilTime::Make(year, month, 1).ToEpochMs());
    // dayOfWeek counts from Sunday as 0. 1 March 2024 was a Friday (5), so the first Sunday is (7
    // - 5) % 7 = 2 days on, and the second is 7 more: 10 March. The outer remainder keeps a month
    // that starts on a Sunday at 0 days instead of 7.
    return DayNumber(first) + (7 - first.dayOfWeek) % 7 + 7 * (n - 1);
}

}  // namespace

std::uint64_t ServerClock::GetTimeStamp(bool bMilliseconds) {
    const GameRunState* run = IModelHost::State();
    return run ? run->GetTimeStamp(bMilliseconds) : 0;
}

std::uint64_t ServerClock::NetTime() {
    const GameRunState* run = IModelHost::State();
    return run ? run->mSyncTime_ : 0;
}

void ServerClock::SetNetTime(std::uint64_t ms) {
    // Without a run state the value is dropped and NetTime keeps reading 0.
    if (GameRunState* run = IModelHost::State()) run->mSyncTime_ = ms;
}

engine::CivilTime ServerClock::TimestampToDateTime(std::uint64_t stamp, bool useMilliseconds) {
    return engine::TimeZone::Local().ToLocal(ToMs(stamp, useMilliseconds));
}

bool ServerClock::IsOneDay(std::uint64_t t1, std::uint64_t t2, bool useMilliseconds) {
    if (t2 == 0) t2 = Now(useMilliseconds);
    if (!InCalendar(t1, useMilliseconds) || !InCalendar(t2, useMilliseconds)) {
        engine::Log::Warningf("IsOneDay error t1 {} t2 {}", t1, t2);
        return false;
    }
    // Compares local dates, not stamps divided by a day's length, which would put the border at
    // midnight UTC.
    return DayNumber(TimestampToDateTime(t1, useMilliseconds)) == DayNumber(TimestampToDateTime(t2, useMilliseconds));
}

bool ServerClock::IsOneMonth(std::uint64_t t1, std::uint64_t t2) {
    if (t2 == 0) t2 = Now(true);
    if (!InCalendar(t1, true) || !InCalendar(t2, true)) {
        engine::Log::Warningf("IsOneMonth error t1 {} t2 {}", t1, t2);
        return false;
    }
    const auto a = TimestampToDateTime(t1, true), b = TimestampToDateTime(t2, true);
    // The year is compared too, so March of two different years does not match.
    return a.year == b.year && a.month == b.month;
}

bool ServerClock::IsSameWeek(std::uint64_t t1, std::uint64_t t2) {
    if (t2 == 0) t2 = Now(true);
    if (!InCalendar(t1, true) || !InCalendar(t2, true)) {
        engine::Log::Warningf("IsSameWeek error t1 {} t2 {}", t1, t2);
        return false;
    }
    const auto a = TimestampToDateTime(t1, true), b = TimestampToDateTime(t2, true);
    // Days back to that week's Monday.
    const std::int64_t mondayA = DayNumber(a) - (a.dayOfWeek + 6) % 7;
    // A Sunday (0) goes back (0 + 6) % 7 = 6 days and a Monday (1) goes back 0. Comparing the day
    // numbers of the Mondays also holds for a week that spans New Year, where a week number would
    // not.
    const std::int64_t mondayB = DayNumber(b) - (b.dayOfWeek + 6) % 7;
    return mondayA == mondayB;
}

std::int64_t ServerClock::TodayReamaingSeconds() {
    const auto now = static_cast<std::int64_t>(Now(true));
    const engine::TimeZone zone = engine::TimeZone::Local();
    const engine::CivilTime today = zone.ToLocal(now);
    // This is tomorrow's midnight as a wall-clock reading, not an instant. Only ToUtcMs in the
    // next step makes it one, so a day of 23 or 25 hours at a clock change is counted at its real
    // length.
    const auto tomorrow = engine::CivilTime::FromEpochMs(DayNumber(today) * kDayMs + kDayMs);
    return (zone.ToUtcMs(tomorrow) - now) / 1000;
}

std::optional<engine::TimeZone> ServerClock::PSTTimeZoneInfo() {
    using S = GameRunState;
    // A failed lookup is remembered through mTzIsChecked, so a device lacking the zone does not
    // search and log again on each conversion.
    if (S::mPSTTimeZoneInfo || S::mTzIsChecked) return S::mPSTTimeZoneInfo;
    // The zone database's rules: a fixed offset taken from the device helper would be an hour off for half the
    // year.
    S::mPSTTimeZoneInfo = engine::TimeZone::FindSystemTimeZoneById(S::ServerTimezone);
    engine::Log::Debug("PSTTimeZoneInfo " + (S::mPSTTimeZoneInfo ? S::mPSTTimeZoneInfo->Id() : std::string("None")));
    S::mTzIsChecked = true;
    return S::mPSTTimeZoneInfo;
}

std::int64_t ServerClock::ServerOffsetMs(std::uint64_t utcMs) {
    // The clamp keeps the signed value positive and inside the calendar.
    const auto t = static_cast<std::int64_t>(std::min(utcMs, kMaxStampMs));
    if (const auto zone = PSTTimeZoneInfo()) return zone->UtcOffsetMs(t);
    // US rules: daylight time from 2:00 standard time on the second Sunday of March to 2:00 daylight time on the
    // first Sunday of November.
    const int year = engine::CivilTime::FromEpochMs(t - 8 * kHourMs).year;
    // 2:00 at UTC-8 is 10:00 UTC, and 2:00 at UTC-7 is 9:00 UTC, hence the different hours. For
    // 2024 the range runs from 10 March 10:00 UTC up to, but not including, 3 November 9:00 UTC.
    const std::int64_t start = NthSunday(year, 3, 2) * kDayMs + 10 * kHourMs;
    const std::int64_t end = NthSunday(year, 11, 1) * kDayMs + 9 * kHourMs;
    return (t >= start && t < end ? -7 : -8) * kHourMs;
}

engine::CivilTime ServerClock::TimestampToDateTime2(std::uint64_t stamp) {
    const std::int64_t t = ToMs(std::min(stamp, kMaxStampMs), true);
    // The offset is looked up at the UTC instant and then added: 12:00 UTC on 1 July with an
    // offset of -7 hours reads 05:00.
    return engine::CivilTime::FromEpochMs(t + ServerOffsetMs(static_cast<std::uint64_t>(t)));
}

std::uint64_t ServerClock::DateTimeToTimestamp3(const engine::CivilTime& date) {
    // Reads the date in the device's zone; DateTimeToTimestamp2 reads it in the server's.
    const std::int64_t utc = engine::TimeZone::Local().ToUtcMs(date);
    if (utc < 0) {
        engine::Log::Warningf("DateTimeToTimestamp3: {}-{}-{} is before 1970", date.year, date.month, date.day);
        return 0;
    }
    return static_cast<std::uint64_t>(utc);
}

std::uint64_t ServerClock::DateTimeToTimestamp2(const engine::CivilTime& date) {
    const std::int64_t wall = date.ToEpochMs();
    std::int64_t utc;
    if (const auto zone = PSTTimeZoneInfo()) {
        utc = zone->LocalMsToUtcMs(wall);
    } else {
        // The offset in force at the instant the wall time would be in standard time.
        const std::int64_t standard = std::max<std::int64_t>(wall + 8 * kHourMs, 0);
        // 05:00 on 1 July is first taken as 13:00 UTC, where the offset is -7, which gives 12:00
        // UTC. A wall time that occurs twice in November, such as 01:30, resolves to the later,
        // standard-time instant.
        utc = wall - ServerOffsetMs(static_cast<std::uint64_t>(standard));
    }
    // Results before 1970 become 0 without a log line, unlike in DateTimeToTimestamp3.
    return utc < 0 ? 0 : static_cast<std::uint64_t>(utc);
}

std::uint64_t ServerClock::TimestampToLocalTimestamp(std::uint64_t stamp) {
    // With the server at UTC-8 and the device at UTC+1, 12:00 UTC reads 04:00 on the server, so
    // the result is 03:00 UTC, which the device shows as 04:00. It is a different instant from the
    // input, so it must not be compared with NetTime.
    return DateTimeToTimestamp3(TimestampToDateTime3(stamp));
}

// Minutes are not carried into hours: 3725 gives "62:05".
std::string ServerClock::FormatTimeMS(std::int64_t s) {
    const std::int64_t m = s / 60;
    return Two(m) + ":" + Two(s - 60 * m);
}

// Leftover seconds are dropped: 3725 gives "01:02".
std::string ServerClock::FormatTimeHM(std::int64_t s) {
    const std::int64_t h = s / 3600;
    return Two(h) + ":" + Two((s - 3600 * h) / 60);
}

// 90061 gives "01:01:01:01".
std::string ServerClock::FormatTimeDHMS(std::int64_t s) {
    return Two(s / 86400) + ":" + Two(s / 3600 % 24) + ":" + Two(s / 60 % 60) + ":" + Two(s % 60);
}

// Shows the largest unit and, if not zero, the one directly below it. 90061 gives 1 day 1 hour;
// 86460 gives only 1 day, because its hour part is 0 and the minute is not considered.
std::string ServerClock::GetTimeStrAuto(std::int64_t s) {
    const std::int64_t d = s / 86400, h = s / 3600 - 24 * d, r = s % 3600;
    if (s >= 86400) return Formatted(23, d) + (h >= 1 ? " " + Formatted(24, h) : "");
    if (h >= 1) return Formatted(24, h) + (r >= 60 ? " " + Formatted(25, r / 60) : "");
    if (r >= 60) return Formatted(25, r / 60) + (r % 60 >= 1 ? " " + Formatted(26, r % 60) : "");
    return Formatted(26, r);
}

// The largest unit only, rounded down: 7199 gives 1 hour.
std::string ServerClock::GetOneTimeStrAuto(std::int64_t s) {
    const std::int64_t d = s / 86400, h = s / 3600 - 24 * d, r = s % 3600;
    if (s >= 86400) return Formatted(23, d);
    if (h >= 1) return Formatted(24, h);
    if (r >= 60) return Formatted(25, r / 60);
    return Formatted(26, r);
}

// Takes milliseconds, unlike the formatters above. Zero parts are left out and seconds appear only
// below one minute: 90,061,000 gives 1 day 1 hour 1 minute, and 59,999 gives 59 seconds.
std::string ServerClock::RemainingText(std::int64_t d) {
    const std::int64_t days = d / kDayMs, hours = d / kHourMs - 24 * days, minutes = d / 60'000 - 60 * (d / kHourMs);
    std::string text;
    if (days > 0) text += Localised("Text_CountTime_Day", days) + " ";
    if (hours > 0) text += Localised("Text_CountTime_Hour", hours) + " ";
    if (minutes > 0) text += Localised("Text_CountTime_Minute", minutes) + " ";
    if (days == 0 && hours == 0 && minutes == 0) text += Localised("Text_CountTime_Second", d / 1000);
    return text;
}

bool ServerClock::GetRemainingTimeStr(std::uint64_t start, std::uint64_t end, std::string& text) {
    // The overload that passes NetTime as the start sends 0 while the clock is unknown.
    if (start == 0) {
        text = Localised("Text_CountTime_Day", 99) + " " + Localised("Text_CountTime_Hour", 99) + " " +
               Localised("Text_CountTime_Minute", 99) + " ";
        return false;
    }
    // Subtracted as signed numbers; unsigned, an end before the start would wrap to a huge time
    // left.
    const std::int64_t d = static_cast<std::int64_t>(end) - static_cast<std::int64_t>(start);
    // A time already passed shows no time left, not a negative count.
    text = RemainingText(std::max<std::int64_t>(d, 0));
    return d > 0;
}

bool ServerClock::GetRemainingTimeStr(std::uint64_t stamp, std::string& text) {
    return GetRemainingTimeStr(NetTime(), stamp, text);
}

bool ServerClock::GetRemainingTimeStr(std::string_view stampText, std::string& text) {
    const auto stamp = ParseStamp(stampText);
    if (!stamp) {
        engine::Log::Warning("GetRemainingTimeStr: the stamp is not a number");
        // Clears the output so that a caller ignoring the result does not show an earlier text.
        text.clear();
        return false;
    }
    return GetRemainingTimeStr(*stamp, text);
}

bool ServerClock::CheckIsExpired(std::uint64_t stamp) {
    const std::uint64_t now = NetTime();
    return now == 0 || now >= stamp;
}

bool ServerClock::CheckIsExpired(std::string_view stampText) {
    const auto stamp = ParseStamp(stampText);
    // A text that is not a number counts as expired.
    return !stamp || CheckIsExpired(*stamp);
}

std::optional<std::uint64_t> ServerClock::ParseStamp(std::string_view text) {
    std::uint64_t v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // A sign, a leading space or an overflow shows up as an error code; trailing characters, as in
    // "12a", show up as an end pointer short of the text's end.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

std::int64_t ServerClock::ToBinaryLocal(std::int64_t utcMs) {
    const auto ticks = static_cast<std::uint64_t>(engine::Clock::kUnixEpochTicks + utcMs * engine::Clock::kTicksPerMs);
    return static_cast<std::int64_t>((ticks & kTicksMask) | kLocalKind);
}

engine::CivilTime ServerClock::FromBinary(std::int64_t binary) {
    const auto ticks = static_cast<std::int64_t>(static_cast<std::uint64_t>(binary) & kTicksMask);
    // For -1 the mask leaves all 62 low bits set, which is far above kMaxTicks, so it ends here.
    if (ticks > kMaxTicks) return engine::CivilTime::Make(1, 1, 1);
    const std::int64_t utcMs = (ticks - engine::Clock::kUnixEpochTicks) / engine::Clock::kTicksPerMs;
    // Any non-zero mark is treated as UTC ticks and moved into the device's zone.
    const std::uint64_t kind = static_cast<std::uint64_t>(binary) & ~kTicksMask;
    // A value without the local mark holds wall-clock ticks already.
    return kind == 0 ? engine::CivilTime::FromEpochMs(utcMs) : engine::TimeZone::Local().ToLocal(utcMs);
}

std::string ServerClock::GetShowText(int row) {
    const GameRunningData* model = IModelHost::Model();
    // Without a model, row 23 is looked up directly under the key "Show_Text_23".
    return model ? model->GetShowText(row) : Localizer::Get("Show_Text_" + std::to_string(row));
}

}  // namespace game
