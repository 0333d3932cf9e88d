#pragma once

// Steps the road tests take in the menu a packaged run ends in.
#include "app/tests/InProcessBoot.h"

#include "controller/GameManager.h"
#include "framework/sdk/NimboSdkListener.h"
#include "model/GameRunningData.h"
#include "model/ServerClock.h"
#include "model/records/DailyTaskType.h"
#include "online/OnlineSettings.h"
#include "platform/engine/Clock.h"
#include "platform/engine/InputScript.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/sdk/FakeSdk.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "screens/menu/Page_LanguageSAComponent.h"
#include "screens/menu/Page_PlaySAComponent.h"
#include "screens/menu/Page_SettingSAComponent.h"
#include "screens/menu/UI_Setting.h"
#include "screens/road/TapTargets.h"
#include "tests/support/EngineTest.h"
#include "tests/support/MenuBoot.h"
#include "ui/UI_Manager.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace apptest {

// The engine's test fixture for in-process starts: the game stops playing after the test.
class RoadTest : public testsupport::EngineTest {
protected:
    void TearDown() override {
        EngineTest::TearDown();
        engine::Application::SetIsPlaying(false);
    }
};

// Starts the game in this process (playing the packaged road's first part when `playRoad`) and steps it, at most
// 300 s, until `until` holds or the game quits; false when it could not start. A non-zero `utcMs` fixes the clock
// it starts at.
inline bool RunRoad(bool playRoad, const std::function<bool(const game::RoadLog&)>& until, game::RoadLog& road,
                    std::int64_t utcMs = 0) {
    if (!StartInProcess(playRoad, road, nullptr, [utcMs] {
            if (utcMs != 0) engine::Clock::SetUtcMs(utcMs);
        }))
        return false;
    StepStart(playRoad, road, until);
    return true;
}

inline game::Page_PlaySAComponent* PlayPage() {
    return engine::Object::FindObjectOfType<game::Page_PlaySAComponent>();
}

// Steps up to `frames`, noting each registered window as it opens (those already up are not noted); stops early
// once `until` has opened.
inline std::vector<std::string> WatchWindows(int frames, const std::string& until = {}) {
    std::vector<std::string> opened;
    std::set<std::string> up;
    game::UI_Manager& ui = *game::UI_Manager::GetInstance();
    for (const auto& [name, path] : ui.GetRegisterPrefabPathWindowDic())
        if (ui.IsWindowExist(name)) up.insert(name);
    for (int f = 0; f < frames; ++f) {
        StepFrames(1);
        for (const auto& [name, path] : ui.GetRegisterPrefabPathWindowDic()) {
            const bool now = ui.IsWindowExist(name);
            if (now && up.insert(name).second) opened.push_back(name);
            if (!now) up.erase(name);
        }
        if (!until.empty() && up.count(until)) break;
    }
    return opened;
}

// The settings from the play page's drop-down; null when they do not open.
inline game::UI_Setting* OpenSettings() {
    game::Page_PlaySAComponent* page = PlayPage();
    if (!page || !page->Btn_Set) return nullptr;
    page->Btn_Set->onClick().Invoke();
    StepFrames(30);
    auto* w = game::UI_Manager::GetInstance()->GetWindow<game::UI_Setting>(game::UI_Setting::kWindowName);
    return w && w->Page_Setting && w->Page_Language ? w : nullptr;
}

// Picks `language` in the settings' list and closes it; true once the menu it rebuilds is up again.
inline bool ChangeLanguage(game::UI_Setting& settings, game::GameManager::Language language) {
    settings.Page_Setting->Btn_Language->onClick().Invoke();
    StepFrames(1);
    settings.Page_Language->mLanguageToggles[static_cast<std::size_t>(language)]->SetIsOn(true);
    settings.Page_Language->Btn_Close->onClick().Invoke();
    StepFrames(60);
    for (int f = 0; f < 3000; ++f) {
        StepFrames(1);
        if (testsupport::ActiveSceneName() == "Scene_MainMenu" && PlayPage() != nullptr) return true;
    }
    return false;
}

// Time passes on the device while the game runs: the device clock and the game's synced time move together.
inline void AdvanceClock(double seconds) {
    engine::Clock::AdvanceSeconds(seconds);
    if (const std::uint64_t synced = game::ServerClock::NetTime(); synced != 0)
        game::ServerClock::SetNetTime(synced + static_cast<std::uint64_t>(seconds * 1000.0));
}

// The device's back key, as the input script presses it, with a few frames after it. The rest of a script still
// playing (the packaged road's closing quit) is dropped.
inline void PressBack(int framesAfter = 10) {
    engine::InputScript::Parse("frame " + std::to_string(engine::Time::frameCount() + 1) + " key Escape", "back");
    StepFrames(framesAfter);
}

// The packaged road's close of the sign-in window a day's first menu visit brings up by itself: a tap on its close
// button, once a touch there would reach it, and a few frames after. Nothing is signed. False when the window did
// not come up within `waitFrames`.
inline bool CloseDailySignIn(int waitFrames = 120, int framesAfter = 30) {
    constexpr const char* kClose = "Bg_DailyReward/Btn_Close";
    for (int f = 0; f < waitFrames && !game::TapTargetOf(kClose); ++f) StepFrames(1);
    if (!game::TapTargetOf(kClose)) return false;
    engine::InputScript::Parse("frame " + std::to_string(engine::Time::frameCount() + 1) + " tap " + kClose, "sign-in");
    StepFrames(framesAfter);
    return !game::UI_Manager::GetInstance()->IsWindowExist("UI_DailyReward");
}

inline std::string SdkText(const engine::SdkValue& v) {
    if (const auto* s = std::get_if<std::string>(&v)) return *s;
    if (const auto* i = std::get_if<std::int32_t>(&v)) return std::to_string(*i);
    if (const auto* l = std::get_if<std::int64_t>(&v)) return std::to_string(*l);
    return {};
}

// The device that pays every purchase and finishes every video, answering through the game's listener.
inline std::shared_ptr<engine::FakeSdk> PayingDevice() {
    auto sdk = std::make_shared<engine::FakeSdk>();
    sdk->ReplyWith("pay", game::NimboSdkListener::kObjectName, "onPaymentSuccessWithPayload",
                   [](const engine::SdkCall& c) -> std::optional<std::string> {
                       if (c.args.size() < 2) return std::nullopt;
                       return SdkText(c.args[0]) + "|" + SdkText(c.args[1]);
                   });
    sdk->Answer("hasRewardAd", true);
    sdk->ReplyWith("showRewardAd", game::NimboSdkListener::kObjectName, "onReceiveReward",
                   [](const engine::SdkCall& c) -> std::optional<std::string> {
                       if (c.args.size() < 2) return std::nullopt;
                       return "0|" + SdkText(c.args[1]) + "|" + SdkText(c.args[0]);
                   });
    return sdk;
}

// The packaged game carries no payload key; a test's device has one.
inline void UseTestPayloadKey() {
    game::OnlineSettings keyed = game::OnlineSettings::Get();
    keyed.payloadKey = "0123456789abcdef0123456789abcdef";
    keyed.payloadIv = "000102030405060708090a0b0c0d0e0f";
    game::OnlineSettings::Set(keyed);
}

// A season of the packaged pass table, open for a day from now: the server's configuration, which no save holds.
void OpenPassSeason(game::GameRunningData& m);

// The first packaged task of a daily or weekly list that its count alone finishes (the gated kinds need more);
// null when the list has none.
template <class Map>
auto* FinishableTask(Map& list) {
    for (auto& [type, task] : list) {
        const bool gated = type == game::DailyTaskType::eDismateEquip ||
                           type == game::DailyTaskType::ePlayActivityGame || type == game::DailyTaskType::eLogin ||
                           type == game::DailyTaskType::eCompletWeekTask;
        if (!gated && task.mGoalCount_ > 0) return &task;
    }
    return static_cast<decltype(&list.begin()->second)>(nullptr);
}

// That task reached and not claimed; false when the list has none.
template <class Map>
bool FinishTask(Map& list) {
    auto* task = FinishableTask(list);
    if (!task) return false;
    task->mAchiveCount_ = task->mGoalCount_;
    task->mGotTag_ = false;
    return true;
}

}  // namespace apptest
