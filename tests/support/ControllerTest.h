#pragma once

#include "controller/GameManager.h"
#include "controller/links/IOnlineLink.h"
#include "controller/links/ISaveLink.h"
#include "framework/sdk/NimboSdk.h"
#include "platform/engine/Clock.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/sdk/FakeSdk.h"
#include "platform/sdk/Sdk.h"
#include "tests/support/ControllerFakes.h"
#include "tests/support/FrameworkTest.h"

#include <memory>

namespace testsupport {

// A controller made the way the splash makes it, with recording links installed before its creation: every
// call to persistence, the online services and the later controller services lands in `calls`. The device
// clock stands at a fixed instant in UTC.
class ControllerTest : public FrameworkTest {
protected:
    static constexpr std::int64_t kStartMs = 1'719'835'200'000;  // 2024-07-01 12:00 UTC

    void SetUp() override {
        FrameworkTest::SetUp();
        engine::Clock::SetDeviceZone(engine::TimeZone::Utc());
        engine::Clock::SetUtcMs(kStartMs);
        auto saveLink = game::SaveLinkSlot::Exchange([this] {
            auto link = std::make_unique<RecordingSaveLink>(&calls);
            save = link.get();
            return link;
        });
        auto onlineLink = game::OnlineLinkSlot::Exchange([this] {
            auto link = std::make_unique<RecordingOnlineLink>(&calls);
            online = link.get();
            return link;
        });
        // A test that sets up again (a second run in one test) must still put back the program's links, not
        // its own first recording ones, which would outlive this fixture.
        if (!linksExchanged_) {
            programSaveLink_ = std::move(saveLink);
            programOnlineLink_ = std::move(onlineLink);
            linksExchanged_ = true;
        }
        gm = game::GameManager::LoadNewInstance();
    }
    void TearDown() override {
        FrameworkTest::TearDown();
        // The slots are start-up wiring, not state a reset takes back: put back what the program installed, so a
        // later test in this process gets the real links (the saves' own link among them).
        game::SaveLinkSlot::Install(std::move(programSaveLink_));
        game::OnlineLinkSlot::Install(std::move(programOnlineLink_));
        linksExchanged_ = false;
    }

private:
    game::SaveLinkSlot::Factory programSaveLink_;
    game::OnlineLinkSlot::Factory programOnlineLink_;
    bool linksExchanged_ = false;

protected:
    Calls calls;
    RecordingSaveLink* save = nullptr;
    RecordingOnlineLink* online = nullptr;
    game::GameManager* gm = nullptr;
};

// The same with the SDK's scripted fake in place before the controller is made and the bridge started on it, its
// calls forgotten once the controller is up.
class SdkControllerTest : public ControllerTest {
protected:
    SdkControllerTest() { engine::Sdk::SetBackend(sdk); }
    void SetUp() override {
        ControllerTest::SetUp();
        game::NimboSdk::Instance().Init();
        sdk->ClearCalls();
    }

    std::shared_ptr<engine::FakeSdk> sdk = std::make_shared<engine::FakeSdk>();
};

}  // namespace testsupport
