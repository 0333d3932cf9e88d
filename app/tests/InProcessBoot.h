#pragma once

// One process start inside the test binary, as the game's own main makes it: fixed seed, no SDK, "Scene_Boot".
#include "platform/engine/Application.h"
#include "platform/engine/Clock.h"
#include "platform/engine/InputScript.h"
#include "platform/engine/Random.h"
#include "platform/engine/Runtime.h"
#include "platform/sdk/Sdk.h"
#include "screens/road/RoadDevice.h"
#include "screens/road/RoadLog.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace apptest {

// Resets the engine and boots; with `playRoad` the packaged input script drives the run and `road` expects the
// player's progress in the save (a second start). The caller steps the frames. False: the script did not load.
// A scripted `sdk` (a test's fake device) replaces the absent one; `setUp` runs after the reset, before the boot
// (to set the clock, say). The clock starts at kRoadClockMs unless `setUp` sets it: the host's date and time of
// day (a new day during the run, the weekday's sign-in cell) must not change what a test sees.
inline constexpr std::int64_t kRoadClockMs = 1'798'545'600'000;  // 2026-12-29 12:00 UTC, a Tuesday

[[nodiscard]] inline bool StartInProcess(bool playRoad, game::RoadLog& road,
                                         std::shared_ptr<engine::SdkBackend> sdk = nullptr,
                                         const std::function<void()>& setUp = {}) {
    engine::Runtime::Reset();
    engine::Clock::SetUtcMs(kRoadClockMs);
    if (setUp) setUp();
    engine::Application::SetIsPlaying(true);
    engine::Sdk::SetBackend(sdk ? std::move(sdk) : std::make_shared<engine::AbsentSdk>());
    engine::Random::InitState(7);
    const bool loaded = !playRoad || game::RoadLog::LoadPackagedScript();
    road.SetReturningPlayer(playRoad);
    engine::Runtime::Boot("Scene_Boot");
    return loaded;
}

// The whole packaged road as the run command plays it: on the road's scripted device, its store keyed for the run.
[[nodiscard]] inline bool StartWholeRoad(game::RoadLog& road) {
    return StartInProcess(true, road, game::MakeRoadDevice(), &game::KeyTheRoadDevicesStore);
}

// Steps frames as the game's loop does until the script asks to quit, `until` holds or `maxFrames` pass;
// `afterFrame` looks at each frame once the road has.
inline void StepRoad(game::RoadLog& road, const std::function<bool(const game::RoadLog&)>& until = {},
                     int maxFrames = 60 * 300, const std::function<void()>& afterFrame = {}) {
    for (int f = 0; f < maxFrames && !(until && until(road)); ++f) {
        if (engine::Application::IsQuitRequested()) break;
        engine::Runtime::Step(1.0 / 60.0);
        road.Observe();
        if (afterFrame) afterFrame();
    }
}

// The road is back in the menu after its battle: the play page for the second time.
inline bool BackFromBattle(const game::RoadLog& road) {
    return std::count(road.screens().begin(), road.screens().end(), std::string("play page")) >= 2;
}

// The frame the road's first part (stage 1 and the menu it comes back to) ends at with its quit, when a road test
// plays only that part: the state each test goes on from.
constexpr int kFirstPartQuit = 8234;

// Steps the packaged road's first part as StepRoad does: once back in the menu after the first battle the rest of
// the script is dropped for a quit at kFirstPartQuit, so a test's state does not move with the road's later steps.
inline void StepRoadsFirstPart(game::RoadLog& road, const std::function<bool(const game::RoadLog&)>& until = {}) {
    bool cut = false;
    StepRoad(road, until, 60 * 300, [&road, &cut] {
        if (cut || !BackFromBattle(road)) return;
        cut = true;
        engine::InputScript::Parse("frame " + std::to_string(kFirstPartQuit) + " quit", "the road's first part");
    });
}

// A start's frames: the packaged road's first part when `playRoad`, otherwise as StepRoad steps them.
inline void StepStart(bool playRoad, game::RoadLog& road, const std::function<bool(const game::RoadLog&)>& until) {
    if (playRoad)
        StepRoadsFirstPart(road, until);
    else
        StepRoad(road, until);
}

// Frames in the menu a run stopped in, whatever the script asked.
inline void StepFrames(int frames) {
    for (int f = 0; f < frames; ++f) engine::Runtime::Step(1.0 / 60.0);
}

// The packaged road from a fresh save until it is back in the menu after its battle (false: it is not); a
// non-zero `utcMs` fixes the clock the run starts at. The rest of the script is dropped there, so every test goes
// on from the same state whatever the road does after its first battle.
[[nodiscard]] inline bool PlayRoadToMenu(game::RoadLog& road, std::shared_ptr<engine::SdkBackend> sdk = nullptr,
                                         std::int64_t utcMs = 0) {
    const bool loaded = StartInProcess(true, road, std::move(sdk), [utcMs] {
        if (utcMs != 0) engine::Clock::SetUtcMs(utcMs);
    });
    StepRoad(road, BackFromBattle);
    engine::InputScript::Parse("", "the road after its first battle");  // the test plays from here
    return loaded && BackFromBattle(road);
}

// A later start has reached the menu's play page.
inline bool OnPlayPage(const game::RoadLog& road) {
    return !road.screens().empty() && road.screens().back() == "play page";
}

// A later process start on the save a run left, until the menu's play page is up (false: it is not); a
// non-zero `utcMs` fixes the clock it starts at.
[[nodiscard]] inline bool RestartToMenu(game::RoadLog& road, std::shared_ptr<engine::SdkBackend> sdk = nullptr,
                                        std::int64_t utcMs = 0) {
    const bool loaded = StartInProcess(false, road, std::move(sdk), [utcMs] {
        if (utcMs != 0) engine::Clock::SetUtcMs(utcMs);
    });
    StepRoad(road, OnPlayPage);
    return loaded && OnPlayPage(road);
}

}  // namespace apptest
