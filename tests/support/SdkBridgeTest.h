#pragma once

#include "framework/sdk/AdvertisementHelper.h"
#include "framework/sdk/NimboSdk.h"
#include "framework/sdk/NimboSdkListener.h"
#include "framework/sdk/SDKHelper.h"
#include "platform/engine/Clock.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/sdk/FakeSdk.h"
#include "platform/sdk/Sdk.h"
#include "tests/support/FrameworkTest.h"

#include <memory>

namespace testsupport {

// A framework test with the SDK bridge back at its start: a fresh bridge, no event handlers, no parsed ad
// settings, an empty preference set, the clock at a fixed instant in UTC, and the SDK absent. Tests that
// want the SDK there call UseFakeSdk() and script it.
class SdkBridgeTest : public FrameworkTest {
protected:
    static constexpr std::int64_t kStartMs = 1'719'835'200'000;  // 2024-07-01 12:00 UTC

    void SetUp() override {
        FrameworkTest::SetUp();
        engine::Clock::SetDeviceZone(engine::TimeZone::Utc());
        engine::Clock::SetUtcMs(kStartMs);
    }

    engine::FakeSdk& UseFakeSdk() {
        fake = std::make_shared<engine::FakeSdk>();
        engine::Sdk::SetBackend(fake);
        return *fake;
    }

    std::shared_ptr<engine::FakeSdk> fake;
};

}  // namespace testsupport
