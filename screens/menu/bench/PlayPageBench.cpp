/*
 * Measures the time and allocations of one tick of the play page in a booted menu. The setup fills
 * the game manager and the model with running offers, countdowns and rewards, all placed relative
 * to one reading of the clock, and has the page take in the two holidays before the timed loop
 * starts. Without that state the tick would have less to do and the figure would say little.
 */
#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "model/ServerClock.h"
#include "platform/engine/Object.h"
#include "protocol/Plane.pb.h"
#include "screens/menu/Page_PlaySAComponent.h"
#include "tests/support/MenuBootBench.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// One frame of the menu's play page with all four supply offers, both holiday countdowns, the idle reward and
// the timing-login poll running; texts change once a second, as on a phone.
void BM_PlayPageFrame(benchmark::State& state) {
    testsupport::MenuBench boot;
    // When the boot fails there is nothing to measure, and the function leaves before touching the
    // manager.
    if (!boot.Booted(state)) return;
    game::GameManager* gm = game::GameManager::GetInstance();
    game::GameRunningData& model = *gm->GetRunningData();
    auto* page = engine::Object::FindObjectOfType<game::Page_PlaySAComponent>();
    if (!page) {
        state.SkipWithError("no play page");
        return;
    }
    const auto now = static_cast<std::int64_t>(game::ServerClock::GetTimeStamp(false));
    // The clock reading is in seconds and the net time in milliseconds, hence the factor of 1000.
    game::ServerClock::SetNetTime(static_cast<std::uint64_t>(now) * 1000);  // the idle reward refreshes too
    gm->mOfflineRewardSeconds_ = now - 3600;
    gm->mEquipSupplyType_ = 1;
    gm->mEquipSupplyTime_ = now;
    gm->mEquipMTSupplyType_ = 1;
    gm->mEquipMTSupplyTime_ = now;
    gm->mPlaneGiftType_ = 1;
    gm->mPlaneSupplyTime_ = now;
    gm->mComeBackSupplyTag_ = 3;
    gm->mComeBackSupplyTime_ = now;
    model.mAchieveStage_ = 2;
    auto christmas = std::make_shared<Christmas>();
    // The start lies 90 seconds ahead and the end 9000, so at setup the event has not begun yet.
    christmas->set_starttime(static_cast<std::uint64_t>(now + 90) * 1000);
    christmas->set_endtime(static_cast<std::uint64_t>(now + 9000) * 1000);
    model.mChristmasData = christmas;
    auto festival = std::make_shared<SpringFestival>();
    festival->set_starttime(static_cast<std::uint64_t>(now + 90) * 1000);
    festival->set_endtime(static_cast<std::uint64_t>(now + 9000) * 1000);
    model.mSpringFestivalData = festival;
    // Called after the holiday data is in the model.
    page->CheckChristmas(false);
    page->CheckSpringFestival(false);
    page->isTimeRewardOpen = true;
    auto& kacs = model.mPaymentKAC_;
    // Created only when the boot left none, so existing payment data is kept.
    if (!kacs) kacs = std::make_shared<PaymentKAC>();
    kacs->mutable_timinglogin1()->set_endtime(static_cast<std::uint64_t>(now + 3600) * 1000);
    kacs->mutable_timinglogin2()->set_endtime(static_cast<std::uint64_t>(now + 3600) * 1000);

    // Lives outside the step, so the frame number goes on rising from 1 over the steps of a run.
    int frame = 1;
    testsupport::TimeSteps(state, "allocs_per_frame", [&] { page->Tick(1.0f / 60.0f, frame++); });
}
BENCHMARK(BM_PlayPageFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
