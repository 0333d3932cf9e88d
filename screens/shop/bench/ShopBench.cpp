#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "model/ServerClock.h"
#include "model/links/OpenWindow.h"
#include "platform/engine/Object.h"
#include "platform/engine/Runtime.h"
#include "protocol/Plane.pb.h"
#include "screens/offers/CustomGiftPicks.h"
#include "screens/shop/Page_ShopSAComponent.h"
#include "tests/support/MenuBootBench.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <vector>

namespace {

// The packaged menu with a login gift of gold, diamonds and two goods, claimed today so its countdown runs.
void PrepareMenu() {
    game::GameRunningData& model = *game::GameManager::GetInstance()->GetRunningData();
    auto gifts = std::make_shared<PaymentKAC>();
    KAC* login = gifts->mutable_logingift();
    login->set_gold(500);
    login->set_diamond(20);
    login->set_starttime(game::ServerClock::GetTimeStamp(false));
    model.mPaymentKAC_ = gifts;
}

// The shop page made from its packaged template and through its build (its first frame).
void BM_ShopPageBuild(benchmark::State& state) {
    testsupport::MenuBench boot;
    if (!boot.Booted(state)) return;
    PrepareMenu();
    testsupport::TimeTemplateBuild(state, "UI/Pages/Page_Shop", "no shop page template");
}
BENCHMARK(BM_ShopPageBuild)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

// The once-per-second step; arg 0: the shown second does not change, arg 1: it changes every step.
void BM_ShopPageStep(benchmark::State& state) {
    testsupport::MenuBench boot;
    if (!boot.Booted(state)) return;
    PrepareMenu();
    auto* page = engine::Object::FindObjectOfType<game::Page_ShopSAComponent>();
    if (!page) {
        state.SkipWithError("no shop page");
        return;
    }
    // The page re-reads the gift set, so its countdown runs.
    game::UI_Manager::GetInstance()->InvokeRefreshEvent("", game::RefreshGroups::kCheckOpen);
    if (!page->updateLoginGiftTag) {
        state.SkipWithError("the login gift's countdown does not run");
        return;
    }
    const bool moving = state.range(0) != 0;
    const auto now = game::ServerClock::GetTimeStamp(true);
    bool odd = false;
    // Two neighbouring seconds in turn: the shown text changes at every step, and stays within the day.
    testsupport::TimeSteps(
        state, "allocs_per_step", [page] { page->Step(1.01f); },
        [&] {
            if (moving) game::ServerClock::SetNetTime(now + ((odd = !odd) ? 1000 : 0));
        });
}
BENCHMARK(BM_ShopPageStep)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

namespace {

// One offer window opened by name on its packaged template and through its first frame; the menu's packaged
// products, with a super-value list of three packs.
template <class Open>
void OfferWindowBuild(benchmark::State& state, Open open) {
    testsupport::MenuBench boot;
    if (!boot.Booted(state)) return;
    PrepareMenu();
    game::GameRunningData& model = *game::GameManager::GetInstance()->GetRunningData();
    auto packs = std::make_shared<std::vector<KAC>>(3);
    for (KAC& kac : *packs) {
        kac.set_payid(static_cast<std::uint32_t>(model.GetPayIdFromChargeInfoByType(81)));
        kac.set_gold(1000);
        kac.set_diamond(50);
    }
    model.mSuperValueGiftsList = packs;
    const auto now = static_cast<std::uint64_t>(game::ServerClock::GetTimeStamp(true));
    model.mCustomGift_ = std::make_shared<CustomGift>();
    model.mCustomGift_->set_starttime(now - 3'600'000);
    model.mCustomGift_->set_endtime(now + 86'400'000);
    model.mTotalPayData = std::make_shared<TotalPay>();
    model.mTotalPayData->set_starttime(now - 3'600'000);
    model.mTotalPayData->set_endtime(now + 86'400'000);
    for (int i = 0; i < 5; ++i) model.mTotalPayData->add_totalpayrewards()->set_gold(1000);
    game::UI_Manager* ui = game::UI_Manager::GetInstance();
    for (auto _ : state) {
        open();
        engine::Runtime::RunFrames(1, 1.0 / 60.0);
        state.PauseTiming();
        ui->RemoveAllWindowByLayerName("PopUp");
        engine::Runtime::RunFrames(1, 1.0 / 60.0);
        state.ResumeTiming();
    }
}

void BM_OfferWindowBuild(benchmark::State& state) {
    static const char* const kWindows[] = {"UI_OfferGift_SuperValue",
                                           "UI_OfferGift_FighterPack",
                                           "UI_OfferGift_FighterPack_All",
                                           "UI_SpecialGift_Popup",
                                           "UI_OfferGift_YouNeed",
                                           "UI_OfferGift_UpgradeMaterial_Equip",
                                           "UI_OfferGift_UpgradeMaterial_Plane",
                                           "UI_OfferGift_PerfectEpic",
                                           "UI_OfferGift_Custom",
                                           "UI_OfferGift_TotalPay",
                                           "UI_AllBilling_iOS",
                                           "UI_ComeBack_ChestKey",
                                           "UI_ComeBack_Fighter",
                                           "UI_ComeBack_GlodFighter",
                                           "UI_OfferGift_LegendReappear"};
    const char* name = kWindows[state.range(0)];
    state.SetLabel(name);
    OfferWindowBuild(state, [name] { game::OpenWindow(name, "PopUp"); });
}
BENCHMARK(BM_OfferWindowBuild)
    ->DenseRange(0, 14)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// The custom gift's check at purchase: both picks of a row against their slots' current candidates.
void BM_CustomGiftPickCheck(benchmark::State& state) {
    testsupport::MenuBench boot;
    if (!boot.Booted(state)) return;
    PrepareMenu();
    const game::CustomGiftGroups groups = game::CustomGiftPicks::ReadRow(0);
    if (!groups.count(1) || !groups.count(2)) {
        state.SkipWithError("row 0 has no candidates");
        return;
    }
    const std::map<int, game::NewComerSign> picks = {{0, groups.at(1).back()}, {1, groups.at(2).back()}};
    for (auto _ : state) {
        bool all = true;
        for (const auto& [slot, pick] : picks)
            all = all && game::CustomGiftPicks::IsCandidate(pick, groups.at(slot + 1));
        benchmark::DoNotOptimize(all);
    }
}
BENCHMARK(BM_CustomGiftPickCheck)->Unit(benchmark::kNanosecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
