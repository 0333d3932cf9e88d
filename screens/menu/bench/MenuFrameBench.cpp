#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "screens/menu/TopbarSAComponent.h"
#include "screens/menu/UI_MainMenu.h"
#include "tests/support/MenuBootBench.h"

#include <benchmark/benchmark.h>

namespace {

// One frame of the main menu's own work: the top bar's stamina check (a pass once a second, its countdown text
// changing), the daily-reset and shop-badge polls, and the talent, equipment and epic-box badges.
void BM_MenuFrame(benchmark::State& state) {
    testsupport::MenuBench boot;
    if (!boot.Booted(state)) return;
    game::GameManager* gm = game::GameManager::GetInstance();
    game::GameRunningData& model = *gm->GetRunningData();
    engine::GameObject* menuObject = engine::GameObject::Find("UI_MainMenu");
    auto* menu = menuObject ? menuObject->GetComponent<game::UI_MainMenu>() : nullptr;
    auto* bar = menuObject ? menuObject->GetComponentInChildren<game::TopbarSAComponent>() : nullptr;
    if (!menu || !bar) {
        state.SkipWithError("no menu or top bar");
        return;
    }
    model.mAchieveStage_ = 4;
    model.SetmStamina(model.mMaxStamina_() - 3);
    gm->mEquipMenuOpenTag_ = true;
    gm->mStaminaRecoverControl = true;  // the notice was planned at the first pass
    menu->mStartTimingFreeBox = true;
    game::IMainMenuServices& services = menu->Services();
    constexpr float kFrame = 1.0f / 60.0f;
    testsupport::TimeSteps(state, "allocs_per_frame", [&] {
        bar->Tick(kFrame);
        menu->mShopCheckInterval += kFrame;
        menu->mCheckDailyResetTimer += kFrame;
        services.PollDailyResetAndShopBadge(*menu);
        services.RefreshTalentUpgradeTip(*menu);
        services.RefreshAssemblyNewTip(*menu);
        services.CheckLuckyEpicBox(*menu);
    });
}
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
