#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "model/items/StageSkill.h"
#include "model/records/StageData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "screens/battle/UI_GameOver.h"
#include "screens/battle/UI_InGame.h"
#include "screens/battle/UI_SelectSkill.h"
#include "tests/support/MenuBootBench.h"
#include "ui/UI_Manager.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kRevealWaves = 250;
constexpr int kSettleFrames = 1200;
constexpr int kStaminaRecoverSeconds = 24 * 60 * 60;

// The packaged menu with the battle HUD open over it, as a stage-0 battle that reached 250 waves leaves it.
struct BattleWindows {
    testsupport::MenuBench menu;
    game::GameManager* gm = nullptr;
    game::UI_InGame* hud = nullptr;
    game::UI_SelectSkill* choice = nullptr;
    game::UI_GameOver* results = nullptr;

    bool Boot() {
        if (!menu.booted()) return false;
        gm = game::GameManager::GetInstance();
        game::GameRunningData& model = *gm->GetRunningData();
        game::StageData& stage = *model.GetStageData(0);
        stage.mWaveCount_ = kRevealWaves + 1;
        gm->SetCurrentStageIndex(0);
        gm->mCurrentWave_ = kRevealWaves + 2;
        gm->mInBattleTag_ = true;
        // A stamina point comes back every few minutes of game time, and its frame saves the whole archive: an
        // event, not a steady frame, and the runs of a measurement last long enough to meet several. A point
        // takes a day here, so the countdown still ticks every second and no point comes back while measuring.
        model.mStaminaRecoverTime_ = kStaminaRecoverSeconds;
        hud = game::UI_Manager::GetInstance()->CreateAndAddWindowByName<game::UI_InGame>(
            "UI_InGame", "Common", game::UI_Manager::UIAddType::eSuperposition);
        // Twenty seconds of the menu before any measuring: the boot leaves one-off work for its first seconds (the
        // back key's registration, the stamina notice planned 5 s after the first stamina check, the first layout
        // of the stamina countdown), which a steady frame does not do.
        engine::Runtime::RunFrames(kSettleFrames, kFrame);
        return hud != nullptr;
    }

    bool OpenChoice() {
        std::vector<std::shared_ptr<game::StageSkill>> skills;
        for (const int row : {1, 2, 3})
            if (auto s =
                    std::dynamic_pointer_cast<game::StageSkill>(gm->GetRunningData()->CreateBaseItem(15, row, 1, 1, 0)))
                skills.push_back(std::move(s));
        engine::GameObject* window = gm->OpenSelectSkill(0, &skills);
        choice = window ? window->GetComponent<game::UI_SelectSkill>() : nullptr;
        return choice != nullptr;
    }

    // The results window run until its wave count-up has begun.
    bool OpenReveal() {
        engine::GameObject* window = gm->CreatePopUp("UI_GameOver");
        results = window ? window->GetComponent<game::UI_GameOver>() : nullptr;
        return results && engine::Runtime::RunUntil([&] { return results->mWaveSteps_ > 0; }, 600, kFrame);
    }

    // Keeps both windows busy: a fresh choice rolls once the last card has stopped (a re-roll would stack the
    // stop effects a real choice shows once or twice), and the wave count-up is wound back before its end. Runs
    // outside the measured time.
    void KeepBusy(benchmark::State& state) {
        const bool reopen = choice && !choice->IsRolling();
        const bool rewind = results && results->curWave >= kRevealWaves - 2 * game::UI_GameOver::WaveStep(kRevealWaves);
        if (!reopen && !rewind) return;
        state.PauseTiming();
        if (rewind) results->curWave = 0;
        if (reopen) {
            game::UI_Manager::GetInstance()->RemoveWindowByObj(choice->gameObject(), true);
            engine::Runtime::RunFrames(1, kFrame);
            if (!OpenChoice()) state.SkipWithError("the choice did not open again");
            engine::Runtime::RunFrames(1, kFrame);
        }
        state.ResumeTiming();
    }
};

// One engine frame of the menu with the battle HUD open: the baseline the battle windows add to.
void BM_HudFrame(benchmark::State& state) {
    BattleWindows w;
    if (!w.Boot()) {
        state.SkipWithError("no HUD over the menu");
        return;
    }
    testsupport::TimeSteps(state, "allocs_per_frame", [] { engine::Runtime::RunFrames(1, kFrame); });
}
BENCHMARK(BM_HudFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same frame with the skill choice rolling its three cards (argument bit 1) and the results window counting
// 250 waves (bit 2); 3 is the two together.
void BM_HudSkillChoiceRevealFrame(benchmark::State& state) {
    BattleWindows w;
    const bool choice = (state.range(0) & 1) != 0;
    const bool reveal = (state.range(0) & 2) != 0;
    if (!w.Boot() || (choice && !w.OpenChoice()) || (reveal && !w.OpenReveal())) {
        state.SkipWithError("the battle windows did not open");
        return;
    }
    testsupport::TimeSteps(
        state, "allocs_per_frame", [] { engine::Runtime::RunFrames(1, kFrame); }, [&] { w.KeepBusy(state); });
}
BENCHMARK(BM_HudSkillChoiceRevealFrame)
    ->Arg(3)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
