/*
 * Turns a zone id into an engine::TimeZone, asking the device's helper class first and the
 * engine's own zones when the class is absent or its answer gives no zone. Answers pass through
 * ParseZoneInfo and then ZoneFromAnswer. TryGetTimeZoneInfo also tries the id's other naming,
 * checked against the list of known ids. The helper handle is kept per instance, while the id list
 * is static and shared; neither is guarded by a lock.
 */
#include "TimeZoneHelper.h"

#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"

#include <algorithm>
#include <charconv>

namespace game {

ENGINE_REGISTER_TYPE(TimeZoneHelper)

std::vector<std::string> TimeZoneHelper::mAllTimeZoneIDs;
bool TimeZoneHelper::allIdsBuilt_ = false;

namespace {

std::optional<std::int64_t> ParseLong(std::string_view s) {
    std::int64_t v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text must be a number: from_chars stops at the first character it cannot use, so
    // "3600x" is refused because the end is not reached. A leading blank or plus sign is refused
    // too.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

// Empty pieces are kept: "a||b" gives "a", "" and "b", and an empty text gives one empty piece.
// The pieces are views into the text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> out;
    for (;;) {
        const std::size_t at = text.find(separator);
        out.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return out;
        text.remove_prefix(at + 1);
    }
}

}  // namespace

void TimeZoneHelper::Reflect(engine::TypeBuilder<TimeZoneHelper>& t) {
    t.Field("className", &TimeZoneHelper::className);
}

void TimeZoneHelper::Start() {
    Inner();
}

engine::SdkClass TimeZoneHelper::Inner() {
    // The class is looked up once per instance, whether or not that succeeds, so a className
    // changed after the first call has no effect.
    if (_class || classTried_) return _class;
    classTried_ = true;
    try {
        _class = engine::Sdk::FindClass(className);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("TimeZoneHelper: ") + e.what());
    }
    if (!_class) engine::Log::Warning("TimeZoneHelper: class load failed: " + className);
    return _class;
}

std::optional<TimeZoneHelper::ZoneInfo> TimeZoneHelper::ParseZoneInfo(std::string_view answer) {
    if (answer.empty()) return std::nullopt;
    ZoneInfo info;
    std::optional<std::int64_t> dst, offset, isDst;
    bool hasName = false;
    for (std::string_view field : Split(answer, '|')) {
        const std::size_t colon = field.find(':');
        // An empty field has no colon either, so an answer that ends in "|" is refused as a whole.
        if (colon == std::string_view::npos) {
            engine::Log::Warning("TimeZoneHelper: malformed zone answer (a field has no ':')");
            return std::nullopt;
        }
        const std::string_view key = field.substr(0, colon);
        // The value ends at a second ':' when the field has one.
        std::string_view value = field.substr(colon + 1);
        value = value.substr(0, value.find(':'));
        if (key == "DisplayName") {
            info.DisplayName = value;
            hasName = true;
        } else if (key == "DisplayNameEn") {
            info.DisplayNameEn = value;
        } else if (key == "DstSaving") {
            dst = ParseLong(value);
        } else if (key == "Offset") {
            offset = ParseLong(value);
        } else if (key == "IsDst") {
            isDst = ParseLong(value);
        }
    }
    // DisplayNameEn may be missing and unknown keys are ignored. When a key is repeated the last
    // one counts, so a later value that is not a number undoes an earlier good one.
    if (!hasName || !dst || !offset || !isDst) return std::nullopt;
    info.DstSaving = *dst;
    info.Offset = *offset;
    info.IsDst = *isDst;
    return info;
}

// Only Offset and DisplayName reach the zone. The offset is cut toward zero: 28800999 becomes
// 28800000, and -1500 becomes -1000.
std::optional<engine::TimeZone> TimeZoneHelper::ZoneFromAnswer(const std::optional<std::string>& answer,
                                                               const std::string& id) {
    if (!answer) return std::nullopt;
    auto info = ParseZoneInfo(*answer);
    if (!info) return std::nullopt;
    // Whole seconds, as the helper's offsets are.
    return engine::TimeZone::CreateCustom(id, info->Offset / 1000 * 1000, info->DisplayName, info->DisplayName);
}

std::optional<engine::TimeZone> TimeZoneHelper::GetTimeZoneInfoInner(const std::string& zoneId, std::int64_t date) {
    if (engine::SdkClass helper = Inner()) {
        auto answer = helper.CallStatic<std::optional<std::string>>("GetTimeZoneInfo", zoneId, date);
        engine::Log::Info("TimeZoneHelper.GetTimeZoneInfo " + zoneId + ": " + answer.value_or("null"));
        // An answer that is null or does not parse falls through to the engine's zones, as if
        // there were no helper.
        if (auto zone = ZoneFromAnswer(answer, zoneId)) return zone;
    }
    auto zone = engine::TimeZone::FindSystemTimeZoneById(zoneId);
    if (!zone) engine::Log::Warning("TimeZoneHelper: unknown time zone " + zoneId);
    return zone;
}

bool TimeZoneHelper::TryGetTimeZoneInfo(const std::string& zoneId, std::int64_t date,
                                        std::optional<engine::TimeZone>& info) {
    // Assigned even when nothing is found, so a zone the caller left in info from an earlier call
    // is cleared.
    info = GetTimeZoneInfoInner(zoneId, date);
    // For example "China Standard Time" converts to "Asia/Shanghai", and an id that is not a
    // Windows name is tried the other way round.
    auto converted = engine::TimeZone::WindowsToIana(zoneId);
    if (!converted) converted = engine::TimeZone::IanaToWindows(zoneId);
    if (converted) {
        const auto& ids = GetAllTimeZoneID();
        // An id outside the list is not looked up, which spares a warning for a zone the device
        // does not know.
        if (std::find(ids.begin(), ids.end(), *converted) != ids.end()) {
            // A failed second lookup keeps the zone already found.
            if (auto second = GetTimeZoneInfoInner(*converted, date)) info = second;
        }
    }
    return info.has_value();
}

const std::vector<std::string>& TimeZoneHelper::GetAllTimeZoneID() {
    if (allIdsBuilt_) return mAllTimeZoneIDs;
    if (engine::SdkClass helper = Inner()) {
        try {
            // The seam carries texts, so the helper joins its ids with "|".
            if (auto answer = helper.CallStatic<std::optional<std::string>>("GetAllTimezoneInfo");
                answer && !answer->empty()) {
                for (std::string_view id : Split(*answer, '|')) {
                    if (!id.empty()) mAllTimeZoneIDs.emplace_back(id);
                }
            }
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("TimeZoneHelper.GetAllTimezoneInfo failed: ") + e.what());
            // Drops ids added before the failure, so the fallback below sees an empty list and
            // fills it from the engine.
            mAllTimeZoneIDs.clear();
        }
    }
    if (mAllTimeZoneIDs.empty()) mAllTimeZoneIDs = engine::TimeZone::SystemZoneIds();
    // A separate flag marks the list as built, so even an empty result is not asked for again
    // until ResetCache.
    allIdsBuilt_ = true;
    return mAllTimeZoneIDs;
}

engine::TimeZone TimeZoneHelper::GetDefault(std::int64_t) {
    if (engine::SdkClass helper = Inner()) {
        auto answer = helper.CallStatic<std::optional<std::string>>("GetDefault");
        engine::Log::Info("TimeZoneHelper.GetDefault: " + answer.value_or("null"));
        // The zone carries the literal id "Default", not the id of the device's real zone, so do
        // not use it for a lookup by id.
        if (auto zone = ZoneFromAnswer(answer, "Default")) return *zone;
    }
    return engine::TimeZone::Local();
}

// Callers hold a reference to this same list, so they see it emptied. The helper class handle is
// left as it is.
void TimeZoneHelper::ResetCache() {
    mAllTimeZoneIDs.clear();
    allIdsBuilt_ = false;
}

}  // namespace game
