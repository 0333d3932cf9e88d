#pragma once

#include "platform/engine/TimeZone.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// The server clock (the run state's `mSyncTime_`, milliseconds since 1970 UTC, 0 while unknown) and the date
// functions on it. Day, week and month tests use device-local calendar dates; weeks start on Monday. Only activity
// times are shifted by the server's zone ("Pacific Standard Time"), with its real daylight-saving rules; a device
// without that zone uses UTC-8, or UTC-7 between the second Sunday of March and the first Sunday of November.
class ServerClock {
public:
    // Latest stamp the calendar holds: 9999-12-31 23:59:59.999 UTC.
    static constexpr std::uint64_t kMaxStampMs = 253'402'300'799'999;

    // The controller's clock; 0 without a controller.
    static std::uint64_t GetTimeStamp(bool bMilliseconds);
    static std::uint64_t NetTime();
    static void SetNetTime(std::uint64_t ms);
    static bool NetTimeValid() { return NetTime() != 0; }

    // Device-local date and time of a stamp; 0 or a negative stamp (as signed) gives 1970-01-01 00:00 UTC.
    static engine::CivilTime TimestampToDateTime(std::uint64_t stamp, bool useMilliseconds);
    // Same device-local date; t2 0 means now (in t1's unit). A stamp beyond the calendar logs and gives false.
    static bool IsOneDay(std::uint64_t t1, std::uint64_t t2, bool useMilliseconds);
    static bool IsOneMonth(std::uint64_t t1, std::uint64_t t2);
    // Same Monday-started week of the device-local dates; t2 0 means now.
    static bool IsSameWeek(std::uint64_t t1, std::uint64_t t2);
    // Whole seconds from now to the next device-local midnight.
    static std::int64_t TodayReamaingSeconds();

    // The server zone, looked up once per run; absent when the device lacks it.
    static std::optional<engine::TimeZone> PSTTimeZoneInfo();
    // Server-zone offset from UTC at an instant (the fallback rule without the zone).
    static std::int64_t ServerOffsetMs(std::uint64_t utcMs);
    // Server-zone wall-clock date and time of a millisecond stamp.
    static engine::CivilTime TimestampToDateTime2(std::uint64_t stamp);
    static engine::CivilTime TimestampToDateTime3(std::uint64_t stamp) { return TimestampToDateTime2(stamp); }
    // The instant whose device-local wall-clock reading is `date` (0, logged, before 1970).
    static std::uint64_t DateTimeToTimestamp3(const engine::CivilTime& date);
    // A server-zone wall-clock date as an instant.
    static std::uint64_t DateTimeToTimestamp2(const engine::CivilTime& date);
    // A stamp whose device-local wall-clock time equals the server-zone wall-clock time of `stamp`.
    static std::uint64_t TimestampToLocalTimestamp(std::uint64_t stamp);

    // Duration texts of whole seconds.
    static std::string FormatTimeMS(std::int64_t s);
    static std::string FormatTimeHM(std::int64_t s);
    static std::string FormatTimeDHMS(std::int64_t s);
    static std::string GetTimeStrAuto(std::int64_t s);
    static std::string GetOneTimeStrAuto(std::int64_t s);
    // The time left until `stamp` (ms); false with the "99" text while the clock is unknown, and false with
    // zero seconds once the time has passed.
    static bool GetRemainingTimeStr(std::uint64_t stamp, std::string& text);
    static bool GetRemainingTimeStr(std::string_view stampText, std::string& text);
    static bool GetRemainingTimeStr(std::uint64_t start, std::uint64_t end, std::string& text);
    // True while the clock is unknown or at or past the stamp.
    static bool CheckIsExpired(std::uint64_t stamp);
    static bool CheckIsExpired(std::string_view stampText);

    // The 64-bit tick form of a local moment, as the save keeps it: bits 0 to 61 the UTC time in 100-ns ticks
    // since 0001-01-01, the top two bits 2 (a local time), so the number is negative.
    static std::int64_t ToBinaryLocal(std::int64_t utcMs);
    // The device-local date and time of a value in that form, with the zone's rules of now; a value beyond the
    // calendar (the -1 of a save never stamped) reads as 1 January of the year 1.
    static engine::CivilTime FromBinary(std::int64_t binary);

    // The localised text of a row of the show-text table (the second container's table 20); rows 23 to 26 are
    // the day, hour, minute and second formats.
    static std::string GetShowText(int row);

    // Decimal unsigned 64-bit text; absent for anything else.
    static std::optional<std::uint64_t> ParseStamp(std::string_view text);

private:
    static std::string RemainingText(std::int64_t d);
};

}  // namespace game
