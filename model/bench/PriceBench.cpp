/*
 * Measures two price paths of the player model: rewriting a single price text, and taking over a
 * complete store answer. The second builds its JSON answer before the timed loop, so only the
 * parsing call is measured.
 */
#include "model/GameRunningData.h"
#include "tests/support/PackagedModelHost.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <string>

namespace {

// One store price text re-priced, as each product's crossed-out price is.
void BM_ReplacePrice2(benchmark::State& state) {
    const std::string texts[] = {"US$4.99", "4,99 €", "1 299,00 ₽", "₩1,200"};
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(game::GameRunningData::ReplacePrice2(texts[i % 4], "10"));
        ++i;
    }
}
BENCHMARK(BM_ReplacePrice2);

// The store's answer for every product of the packaged table (93 products) taken over.
void BM_ParsePaymentData(benchmark::State& state) {
    auto* host = &testsupport::StartPackagedModelHost();
    host->mEditorDataVorn_->LoadData(false);
    game::GameRunningData& model = *host->mRunningData_;
    model.InitChargePointInfos();
    // The opening brace alone has size 1, which is how the loop knows to put no comma before the
    // first product. A usd value of 4.99 becomes the price text "4.49 €".
    std::string answer = "{";
    for (const auto& [payId, info] : model.GetChargePointInfos())
        answer += fmt::format(R"({}"{}": {{"price": "{:.2f} €", "price_amount": {:.2f}, "usd": {:.2f}}})",
                              answer.size() > 1 ? "," : "", payId, info->usd * 0.9, info->usd * 0.9, info->usd);
    answer += "}";
    game::GameRunningData::SetPaymentDataSource([&answer] { return answer; });
    state.counters["products"] = static_cast<double>(model.GetChargePointInfos().size());
    for (auto _ : state) model.ParsePaymentData(true);
    // The source holds a reference to the local answer, so it is replaced before that string is
    // destroyed.
    game::GameRunningData::SetPaymentDataSource({});
}
BENCHMARK(BM_ParsePaymentData)->Unit(benchmark::kMicrosecond);

}  // namespace
