#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Runtime.h"
#include "screens/menu/TopbarSAComponent.h"
#include "screens/menu/UI_MainMenu.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/MenuBoot.h"
#include "tests/support/TempPersistentRoot.h"

#include <benchmark/benchmark.h>

namespace {

// One frame of the main menu's own work: the top bar's stamina check (a pass once a second, its countdown text
// changing), the daily-reset and shop-badge polls, and the talent, equipment and epic-box badges.
void BM_MenuFrame(benchmark::State& state) {
    engine::Log::SetConsole(false);
    engine::Runtime::Reset();
    testsupport::TempPersistentRoot data;
    if (!testsupport::BootToMainMenu()) {
        state.SkipWithError("the main menu did not come");
        return;
    }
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
    long long allocations = 0;
    for (auto _ : state) {
        const long long before = testsupport::AllocationCount();
        bar->Tick(kFrame);
        menu->mShopCheckInterval += kFrame;
        menu->mCheckDailyResetTimer += kFrame;
        services.PollDailyResetAndShopBadge(*menu);
        services.RefreshTalentUpgradeTip(*menu);
        services.RefreshAssemblyNewTip(*menu);
        services.CheckLuckyEpicBox(*menu);
        allocations += testsupport::AllocationCount() - before;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations() ? state.iterations() : 1);
    engine::Runtime::Reset();
}
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
