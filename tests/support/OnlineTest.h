#pragma once

#include "framework/sdk/NimboSdk.h"
#include "online/OnlineSettings.h"
#include "persistence/UuidArchiveData.h"
#include "platform/net/Http.h"
#include "platform/sdk/FakeSdk.h"
#include "platform/sdk/Sdk.h"
#include "tests/support/ControllerTest.h"
#include "tests/support/TempResRoot.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <variant>
#include <vector>

namespace testsupport {

// The online services on a controller made with recording links (ControllerTest) and an identity file of its own,
// the SDK on its scripted fake (open, so analytics events are recorded), and a resource root of the test's own
// for packaged bundle lists. Real requests go through the HTTP library to servers the test starts.
class OnlineTest : public ControllerTest {
protected:
    OnlineTest() { engine::Sdk::SetBackend(sdk); }
    void SetUp() override {
        ControllerTest::SetUp();
        game::NimboSdk::Instance().Init();
        gm->mUuidData_ = std::make_shared<game::UuidArchiveData>("Uuid");
        gm->mUuidData_->Load();
    }

    // The analytics events sent so far: (name, value).
    std::vector<std::pair<std::string, std::string>> Events() const {
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& call : sdk->CallsTo("trackEvent"))
            if (call.args.size() == 2)
                if (const auto* name = std::get_if<std::string>(&call.args[0]))
                    if (const auto* value = std::get_if<std::string>(&call.args[1])) out.emplace_back(*name, *value);
        return out;
    }

    // Real requests to a local server: frames with a short sleep, so the transfers move on between them.
    static bool RunNetworkUntil(const std::function<bool()>& pred, int maxFrames = 3000) {
        return RunUntil(
            [&] {
                std::this_thread::sleep_for(std::chrono::microseconds(500));
                return pred();
            },
            maxFrames);
    }
    static void UseLocalServers() {
        engine::Http::UseCurl();
        engine::Http::AllowHttpHost("127.0.0.1");
    }

    // A file in the persistent data folder.
    void WritePersistent(const std::string& relative, const std::string& text) const {
        const auto path = dir_ / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    std::shared_ptr<engine::FakeSdk> sdk = std::make_shared<engine::FakeSdk>();
    TempResRoot res;
};

}  // namespace testsupport
