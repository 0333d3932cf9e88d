/*
 * Checks time zone lookup through its two sources: the device helper, reached over the SDK bridge,
 * and the zone database that answers when the helper is absent or its reply cannot be parsed.
 * Tests without a fake SDK exercise the database; the others script the helper's replies. The
 * helper under test is a shared instance with a cache, so the fixture clears that cache around
 * each test.
 */
#include "framework/sdk/TimeZoneHelper.h"
#include "tests/support/SdkBridgeTest.h"

#include <gtest/gtest.h>

namespace {

using engine::CivilTime;
using engine::TimeZone;
using game::TimeZoneHelper;

// One hour in milliseconds, the unit of the offsets here: -8 * kHour is -28800000.
constexpr std::int64_t kHour = 3'600'000;

class TimeZoneHelperTest : public testsupport::SdkBridgeTest {
protected:
    void SetUp() override {
        testsupport::SdkBridgeTest::SetUp();
        TimeZoneHelper::ResetCache();
    }
    void TearDown() override {
        // Cleared before the base fixture goes down, so zones learned from this test's bridge do
        // not reach the next one.
        TimeZoneHelper::ResetCache();
        testsupport::SdkBridgeTest::TearDown();
    }
    TimeZoneHelper& helper() { return *TimeZoneHelper::GetInstance(); }
};

TEST_F(TimeZoneHelperTest, WithoutTheDeviceHelperTheZoneDatabaseAnswers) {
    const std::int64_t summer = CivilTime::Make(2024, 7, 1, 12).ToEpochMs();
    const std::int64_t winter = CivilTime::Make(2024, 1, 15, 12).ToEpochMs();
    std::optional<TimeZone> zone;
    ASSERT_TRUE(helper().TryGetTimeZoneInfo("Pacific Standard Time", summer, zone));
    EXPECT_EQ(zone->Id(), "America/Los_Angeles");
    EXPECT_EQ(zone->UtcOffsetMs(summer), -7 * kHour);
    // The zone was looked up with the summer date but still applies the winter rule, so it holds
    // full daylight saving rules and not one fixed offset.
    EXPECT_EQ(zone->UtcOffsetMs(winter), -8 * kHour);
    ASSERT_TRUE(helper().TryGetTimeZoneInfo("Asia/Shanghai", summer, zone));
    EXPECT_EQ(zone->UtcOffsetMs(summer), 8 * kHour);
    EXPECT_FALSE(helper().TryGetTimeZoneInfo("Nowhere/Atlantis", summer, zone));
    // A failed lookup empties the result, which still held the Shanghai zone from the call before.
    EXPECT_FALSE(zone);
    // The device helper was tried and failed to load before the database answered.
    EXPECT_TRUE(log.Contains("class load failed"));
}

TEST_F(TimeZoneHelperTest, DefaultIsTheDeviceZone) {
    engine::Clock::SetDeviceZone(*TimeZone::FromIanaId("Europe/Berlin"));
    EXPECT_EQ(helper().GetDefault(0).Id(), "Europe/Berlin");
}

TEST_F(TimeZoneHelperTest, TheIdListIsBuiltOnce) {
    // The list is returned by reference, so equal addresses mean the same list object was handed
    // out twice.
    const auto* first = &helper().GetAllTimeZoneID();
    EXPECT_FALSE(first->empty());
    EXPECT_EQ(&helper().GetAllTimeZoneID(), first);
}

TEST_F(TimeZoneHelperTest, DeviceHelperAnswersAreParsed) {
    struct Case {
        const char* answer;
        bool valid;
        std::int64_t offset;
        const char* name;
    };
    // An answer is rejected as a whole when Offset is missing or not a number, or when some field
    // has no ":", as in "DstSaving 0", even if its Offset is good. The offset and name of rejected
    // rows are not compared.
    const Case cases[] = {
        {"DisplayName:Pacific Time|DisplayNameEn:Pacific|DstSaving:3600000|Offset:-28800000|IsDst:0", true, -8 * kHour,
         "Pacific Time"},
        // A value ends at a second ":" in its field.
        {"DisplayName:GMT+08:00|DstSaving:0|Offset:28800000|IsDst:0", true, 8 * kHour, "GMT+08"},
        {"DisplayName:X|DstSaving:0|Offset:-3600000:extra|IsDst:0", true, -kHour, "X"},
        {"DisplayName:X|DstSaving:0|Offset:abc|IsDst:0", false, 0, ""},
        {"DisplayName:X|DstSaving:0|IsDst:0", false, 0, ""},
        {"DisplayName:X|DstSaving 0|Offset:0|IsDst:0", false, 0, ""},
        {"", false, 0, ""},
    };
    for (const auto& c : cases) {
        auto info = TimeZoneHelper::ParseZoneInfo(c.answer);
        ASSERT_EQ(info.has_value(), c.valid) << c.answer;
        if (!info) continue;
        EXPECT_EQ(info->Offset, c.offset) << c.answer;
        EXPECT_EQ(info->DisplayName, c.name) << c.answer;
    }
}

TEST_F(TimeZoneHelperTest, DeviceHelperZonesUseTheGivenDate) {
    auto& f = UseFakeSdk();
    // The reply depends on the date argument: July gives -7 hours with IsDst 1, January -8 hours
    // with IsDst 0.
    f.AnswerWith("GetTimeZoneInfo", [](const engine::SdkCall& c) -> engine::SdkValue {
        // Daylight saving from April to October, as a device would answer for that date.
        const auto date = std::get<std::int64_t>(c.args.at(1));
        const int month = CivilTime::FromEpochMs(date).month;
        const bool dst = month >= 4 && month <= 10;
        return "DisplayName:Server|DstSaving:3600000|Offset:" + std::to_string(dst ? -7 * kHour : -8 * kHour) +
               "|IsDst:" + (dst ? "1" : "0");
    });
    f.Answer("GetDefault", std::string("DisplayName:Device|DstSaving:0|Offset:19800000|IsDst:0"));
    std::optional<TimeZone> zone;
    const std::int64_t summer = CivilTime::Make(2024, 7, 1).ToEpochMs();
    ASSERT_TRUE(helper().TryGetTimeZoneInfo("Server/Zone", summer, zone));
    EXPECT_EQ(zone->UtcOffsetMs(summer), -7 * kHour);
    // Same id with another date: the answer given for July must not be reused for January.
    ASSERT_TRUE(helper().TryGetTimeZoneInfo("Server/Zone", CivilTime::Make(2024, 1, 1).ToEpochMs(), zone));
    EXPECT_EQ(zone->BaseUtcOffsetMs(), -8 * kHour);
    // 19800000 ms is 18000000 + 1800000, or five and a half hours.
    EXPECT_EQ(helper().GetDefault(0).UtcOffsetMs(0), 5 * kHour + 30 * 60'000);
    EXPECT_EQ(helper().GetDefault(0).Id(), "Default");

    // A malformed answer falls back to the zone database.
    f.Answer("GetTimeZoneInfo", std::string("garbage"));
    ASSERT_TRUE(helper().TryGetTimeZoneInfo("Asia/Tokyo", summer, zone));
    EXPECT_EQ(zone->UtcOffsetMs(summer), 9 * kHour);
}

}  // namespace
