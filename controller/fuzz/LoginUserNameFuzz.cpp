// The signed-in user's name from the SDK's profile answer: any bytes as the profile. A damaged profile answers
// an empty name, never a crash; a name that is answered is the profile's "username" text.
// seeds: controller/tests/StartUpTest.cpp
// dict: json
#include "controller/GameManager.h"
#include "framework/sdk/NimboSdk.h"
#include "platform/engine/Runtime.h"
#include "platform/sdk/FakeSdk.h"
#include "platform/sdk/Sdk.h"
#include "tests/support/FuzzTarget.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace {

struct SignedIn {
    std::shared_ptr<engine::FakeSdk> sdk = std::make_shared<engine::FakeSdk>();
    game::GameManager* gm = nullptr;

    SignedIn() {
        engine::Runtime::Reset();
        engine::Sdk::SetBackend(sdk);
        game::NimboSdk::Instance().Init();
        gm = game::GameManager::GetInstance();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static SignedIn session;
    const std::string profile(testsupport::FuzzText(data, size));
    session.sdk->Answer("me", profile);
    session.sdk->ClearCalls();
    const std::string name = session.gm->GetLoginUserName();
    if (!name.empty()) {
        const nlohmann::json parsed = nlohmann::json::parse(profile, nullptr, false);
        FUZZ_CHECK(parsed.is_object());
        const auto it = parsed.find("username");
        FUZZ_CHECK(it != parsed.end() && it->is_string() && it->get<std::string>() == name);
    }
    return 0;
}
