/*
 * Measures the time and allocations of two once-a-second UI steps, the chest slot's poll and the
 * battle pass's season check. Each benchmark boots the menu, puts the model into a state where the
 * step has work to do, opens the real widget and hands its step to TimedStep. That runs it with
 * the server clock either left alone or moved between two values, which separates a step that
 * finds nothing new from one that has to redraw.
 */
#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "model/ServerClock.h"
#include "model/links/OpenWindow.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "protocol/Plane.pb.h"
#include "screens/chests/Btn_Chest_UnlockingSAComponent.h"
#include "screens/offers/UI_Token.h"
#include "tests/support/MenuBootBench.h"
#include "ui/UI_Manager.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Arg 0: the shown second stays; arg 1: it changes at every step (two neighbouring seconds in turn).
template <class Step>
void TimedStep(benchmark::State& state, Step step) {
    const bool moving = state.range(0) != 0;
    const auto now = game::ServerClock::GetTimeStamp(true);
    bool odd = false;
    testsupport::TimeSteps(state, "allocs_per_step", step, [&] {
        // The first call sets now + 1000, the next one now, and so on. Swinging between two values
        // changes the second each time without letting the clock run towards the end of the season
        // or the chest.
        if (moving) game::ServerClock::SetNetTime(now + ((odd = !odd) ? 1000 : 0));
    });
}

// The unlocking slot button's once-per-second poll on the shop page's slots.
void BM_ChestSlotStep(benchmark::State& state) {
    testsupport::MenuBench boot;
    if (!boot.Booted(state)) return;
    game::GameRunningData& model = *game::GameManager::GetInstance()->GetRunningData();
    // Starts from an empty box list, so the box added next is the one that gets unlocked.
    model.GetTimeLimitBoxDic().clear();
    model.AddTimeLimitBoxToStorage(1);
    model.UnlockTimeLimitBox(0);
    // A shop page of its own, shown, so that its slots are drawn.
    auto prefab = engine::Resources::Load<engine::GameObject>("UI/Pages/Page_Shop");
    if (prefab) engine::Object::Instantiate(prefab.get());
    // Lets the new page run its first frames before the button is looked up.
    engine::Runtime::RunFrames(2, 1.0 / 60.0);
    auto* button = engine::Object::FindObjectOfType<game::Btn_Chest_UnlockingSAComponent>();
    if (!button) {
        state.SkipWithError("no unlocking slot button");
        return;
    }
    TimedStep(state, [button] {
        // Set before every poll so that each measured step starts with the same flag, whatever the
        // previous one left there.
        button->countdown.mUpdateTag = true;
        button->Poll();
    });
}
BENCHMARK(BM_ChestSlotStep)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true);

// The battle-pass window's clock step with a running season.
void BM_BattlePassStep(benchmark::State& state) {
    testsupport::MenuBench boot;
    if (!boot.Booted(state)) return;
    game::GameRunningData& model = *game::GameManager::GetInstance()->GetRunningData();
    auto season = std::make_shared<BattlePassConfig>();
    season->set_battlepassseason(1);
    // The clock counts milliseconds, so this is 18,000,000 ms or five hours ahead. The season must
    // still be running, since CheckSeason closes the window once it has ended.
    season->set_expiretime(game::ServerClock::GetTimeStamp(true) + 5 * 3600 * 1000);
    model.mBattlePassConfig = season;
    model.mCurPassAwardList.reset();
    game::UI_Token* pass = nullptr;
    // The setup callback hands out the window; if it is not called, pass stays null and the
    // benchmark is skipped with an error.
    game::OpenWindow<game::UI_Token>(game::UI_Token::kName, "PopUp", [&pass](game::UI_Token& w) { pass = &w; });
    engine::Runtime::RunFrames(1, 1.0 / 60.0);
    if (!pass) {
        state.SkipWithError("no battle-pass window");
        return;
    }
    TimedStep(state, [pass] { pass->CheckSeason(); });
}
BENCHMARK(BM_BattlePassStep)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
