#pragma once

#include "controller/GameManager.h"
#include "framework/sdk/NimboSdk.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/sdk/FakeSdk.h"
#include "platform/sdk/Sdk.h"
#include "tests/support/ControllerTest.h"
#include "tests/support/Shown.h"
#include "ui/UI_Manager.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace testsupport {

// The game as a returning player finds it on the packaged content: the start-up chain run to the main menu
// (both containers, the model's records, the save opened through the recording link), the packaged window
// registries and scenes, and the SDK on its scripted fake.
class ScreensTest : public ControllerTest {
protected:
    // Whether a control is switched on (tests/support/Shown.h), for the tests' own fixtures and cases.
    template <class T>
    static bool Shown(const T& control) {
        return testsupport::Shown(control);
    }
    ScreensTest() { engine::Sdk::SetBackend(sdk); }
    void SetUp() override {
        ControllerTest::SetUp();
        game::NimboSdk::Instance().Init();
        gm->SetBattleHooks(std::make_unique<RecordingBattleHooks>(&calls));
        game::UI_Manager::OnInitializeLoad();
        gm->mBattleTutorialMoveTag_ = true;
        // Every day of the week signed: a day's first visit would bring up the sign-in by itself, and the tests watch
        // the menu without it.
        gm->mSignBitNum = 0x7f;
        bool done = false;
        gm->StartCoroutine([](game::GameManager* g, bool* d) -> engine::Routine {
            co_await g->StartUpChain({});
            *d = true;
        }(gm, &done));
        ASSERT_TRUE(RunUntil([&] { return done && ActiveScene() == "Scene_MainMenu"; }, 3000));
        RunFrames(2);  // the menu's own start-up calls come before what a test records
        calls.clear();
    }
    static std::string ActiveScene() {
        const engine::Scene* s = engine::SceneManager::GetActiveScene();
        return s ? s->name() : std::string();
    }
    static bool Window(const std::string& name) { return game::UI_Manager::GetInstance()->IsWindowExist(name); }
    game::GameRunningData& Model() const { return *gm->GetRunningData(); }
    // Position of the first recorded call equal to `line`; the call count when there is none.
    long At(const std::string& line) const { return std::find(calls.begin(), calls.end(), line) - calls.begin(); }
    bool Called(const std::string& line) const { return At(line) != static_cast<long>(calls.size()); }
    // The rewarded videos asked for so far, as "placement/reward id".
    std::vector<std::string> RewardAdsShown() const {
        std::vector<std::string> out;
        for (const auto& call : sdk->CallsTo("showRewardAd")) {
            const auto* tag = call.args.size() == 2 ? std::get_if<std::string>(&call.args[0]) : nullptr;
            const auto* id = call.args.size() == 2 ? std::get_if<std::int32_t>(&call.args[1]) : nullptr;
            out.push_back(tag && id ? *tag + "/" + std::to_string(*id) : "?");
        }
        return out;
    }

    std::shared_ptr<engine::FakeSdk> sdk = std::make_shared<engine::FakeSdk>();
};

}  // namespace testsupport
