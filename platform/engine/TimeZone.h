#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Calendar fields of a wall-clock moment (proleptic Gregorian).
struct CivilTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    int dayOfWeek = 4;  // 0 = Sunday; 1970-01-01 was a Thursday
    int dayOfYear = 1;  // 1..366

    bool operator==(const CivilTime& o) const {
        return year == o.year && month == o.month && day == o.day && hour == o.hour && minute == o.minute &&
               second == o.second && millisecond == o.millisecond;
    }

    // Milliseconds since 1970-01-01 00:00 of these wall-clock fields, as if they were UTC.
    std::int64_t ToEpochMs() const;
    static CivilTime FromEpochMs(std::int64_t ms);
    static CivilTime Make(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int ms = 0);
};

// A time zone: a tz-database zone (also reachable by its Windows name) or a fixed offset.
// A cheap value; copies share the zone data, which is immutable and safe to read from any thread.
class TimeZone {
public:
    // By tz-database id ("America/Los_Angeles") or Windows id ("Pacific Standard Time"); absent when unknown.
    static std::optional<TimeZone> FindSystemTimeZoneById(std::string_view id);
    static std::optional<TimeZone> FromIanaId(std::string_view id);
    static std::optional<TimeZone> FromWindowsId(std::string_view windowsId);
    static TimeZone Utc();
    // The device zone (see Clock::SetDeviceZone).
    static TimeZone Local();
    // The zone the host system is set to; the default device zone.
    static TimeZone Host();
    // A zone with one constant offset and no daylight saving.
    static TimeZone CreateCustom(const std::string& id, std::int64_t baseOffsetMs, std::string displayName = {},
                                 std::string standardName = {});

    // Every tz-database id the library knows, sorted.
    static std::vector<std::string> SystemZoneIds();
    // Windows ↔ tz-database naming through the library's published mapping; absent when unmapped.
    static std::optional<std::string> WindowsToIana(std::string_view windowsId);
    static std::optional<std::string> IanaToWindows(std::string_view ianaId);

    const std::string& Id() const;
    std::string DisplayName() const;
    std::string StandardName() const;
    std::string DaylightName() const;
    bool IsCustom() const;

    // Offset without daylight saving, at the present rules.
    std::int64_t BaseUtcOffsetMs() const;
    // Total offset (base + daylight saving) in effect at the instant.
    std::int64_t UtcOffsetMs(std::int64_t utcMs) const;
    bool IsDaylightSavingTime(std::int64_t utcMs) const;
    bool SupportsDaylightSavingTime() const;

    CivilTime ToLocal(std::int64_t utcMs) const;
    std::int64_t ToLocalMs(std::int64_t utcMs) const { return utcMs + UtcOffsetMs(utcMs); }
    // Wall-clock time to instant: a repeated time means its standard-time instant; a skipped time moves
    // forward by the length of the gap.
    std::int64_t ToUtcMs(const CivilTime& local) const { return LocalMsToUtcMs(local.ToEpochMs()); }
    std::int64_t LocalMsToUtcMs(std::int64_t localMs) const;
    bool IsAmbiguousTime(const CivilTime& local) const;
    bool IsInvalidTime(const CivilTime& local) const;

    bool operator==(const TimeZone& o) const;

    struct Impl;

private:
    explicit TimeZone(std::shared_ptr<const Impl> impl) : impl_(std::move(impl)) {}
    int CountLocalSolutions(std::int64_t localMs, std::int64_t* solutions) const;
    std::shared_ptr<const Impl> impl_;
};

}  // namespace engine
