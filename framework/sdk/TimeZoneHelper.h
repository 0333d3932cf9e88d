#pragma once

#include "framework/Singleton.h"
#include "platform/engine/TimeZone.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/sdk/Sdk.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Time zones by id for the game's server-time timers: first from the device's helper class (through the SDK
// seam), otherwise from the engine's zone database. Dates are milliseconds since 1970 UTC.
class TimeZoneHelper : public Singleton<TimeZoneHelper> {
public:
    // What the device helper answers for one zone: "Key:value" fields joined with "|".
    struct ZoneInfo {
        std::string DisplayName;
        std::string DisplayNameEn;
        std::int64_t DstSaving = 0;
        std::int64_t Offset = 0;  // milliseconds from UTC
        std::int64_t IsDst = 0;
    };

    // The device helper's class name (a setting).
    std::string className = "com.nimbo.sdk.TimeZoneHelper";
    engine::SdkClass _class;

    static void Reflect(engine::TypeBuilder<TimeZoneHelper>& t);

    void Start() override;
    // The helper class, opened on first use; empty (logged once) when it cannot be opened.
    engine::SdkClass Inner();

    // Looks the id up as given and in the other naming (Windows or tz database); the zone found for the
    // converted id wins. False, with no zone, for an unknown id.
    bool TryGetTimeZoneInfo(const std::string& zoneId, std::int64_t date, std::optional<engine::TimeZone>& info);
    std::optional<engine::TimeZone> GetTimeZoneInfoInner(const std::string& zoneId, std::int64_t date);
    const std::vector<std::string>& GetAllTimeZoneID();
    engine::TimeZone GetDefault(std::int64_t date);

    // Absent when a field has no ":" or a required key (DisplayName, DstSaving, Offset, IsDst) is missing or
    // not a number. A value runs from the first ":" to the end of its field.
    static std::optional<ZoneInfo> ParseZoneInfo(std::string_view answer);
    // Forgets the cached id list (tests).
    static void ResetCache();

private:
    std::optional<engine::TimeZone> ZoneFromAnswer(const std::optional<std::string>& answer, const std::string& id);
    bool classTried_ = false;
    static std::vector<std::string> mAllTimeZoneIDs;
    static bool allIdsBuilt_;
};

}  // namespace game
