#pragma once

#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "online/OnlineLink.h"
#include "online/OnlineSettings.h"
#include "persistence/UuidArchiveData.h"
#include "platform/sdk/FakeSdk.h"
#include "platform/sdk/Sdk.h"
#include "tests/support/ControllerTest.h"
#include "tests/support/OnlineTest.h"
#include "tests/support/PackagedTables.h"

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace testsupport {

// The controller over the packaged tables, the SDK on its scripted fake (analytics recorded) and a payload key and
// vector of the test's own.
class PackagedOnlineTest : public ControllerTest {
protected:
    static constexpr const char* kKey = "0123456789abcdef0123456789abcdef";
    static constexpr const char* kIv = "000102030405060708090a0b0c0d0e0f";

    void SetUp() override {
        ControllerTest::SetUp();
        engine::Sdk::SetBackend(sdk);
        game::NimboSdk::Instance().Init();
        ASSERT_TRUE(LoadPackagedTables(*gm));
        game::OnlineSettings s;
        s.payloadKey = kKey;
        s.payloadIv = kIv;
        game::OnlineSettings::Set(s);
        gm->SetOnlineLink(std::make_unique<game::OnlineLink>());
        gm->mUuidData_ = std::make_shared<game::UuidArchiveData>("Uuid");
        model = gm->GetRunningData();
    }

    // The analytics events sent so far: (name, value).
    std::vector<std::pair<std::string, std::string>> Events() const { return TrackedEvents(*sdk); }
    std::vector<std::string> EventNames() const {
        std::vector<std::string> out;
        for (const auto& e : Events()) out.push_back(e.first);
        return out;
    }

    std::shared_ptr<engine::FakeSdk> sdk = std::make_shared<engine::FakeSdk>();
    game::GameRunningData* model = nullptr;
};

}  // namespace testsupport
