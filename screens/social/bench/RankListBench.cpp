#include "online/BackEnd.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Transform.h"
#include "screens/social/Btn_RankBgSAComponent.h"
#include "screens/social/RankList.h"
#include "tests/support/MenuBootBench.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// The board's scroll handler over 100,000 entries with its 15 packaged rows: each step scrolls one row-step,
// down to the end and back up, so every step moves and refills one row. "allocs/step" counts heap allocations.
void BM_RankListChangeValue(benchmark::State& state) {
    testsupport::MenuBench boot;
    if (!boot.Booted(state)) return;
    game::BackEnd::SetmLoginUuid("3f2b9c1e-7a4d-4e21-9b6f-0c8d5e2a1f34");
    auto templ = engine::Resources::Load<engine::GameObject>("UI/Ranking/Btn_RankBg");
    if (!templ) return state.SkipWithError("no row template");
    engine::GameObject* grid = engine::GameObject::Create("Grid");
    engine::GameObject* row = engine::Object::Instantiate(templ.get(), grid->transform(), false);
    engine::Runtime::RunFrames(1);
    std::vector<game::RankingShowData> entries;
    entries.reserve(100000);
    for (int i = 0; i < 100000; ++i)
        entries.emplace_back(i % 8, 10000000 - i, "Pilot" + std::to_string(i), "US",
                             "a1b2c3d4-0000-4000-8000-" + std::to_string(100000000000 + i), i % 3, 60 + i, 0);
    game::RankList list;
    list.InitRank(entries, *row, [](engine::GameObject& r, int rank, const game::RankingShowData* e, bool first) {
        if (auto* c = r.GetComponent<game::Btn_RankBgSAComponent>())
            c->InitInfo(rank, e, game::RankBoard::Normal, first);
    });
    const float step = list.mItemHeight_ + list.mSpace_;
    const int last = static_cast<int>(entries.size()) - list.mRealInitItemNum_;
    // One pass down and up first: every row has grown its texts to their longest. A frame then delivers the
    // avatar icons the pass asked for, as frames do between a player's scrolls, so the rows' icon cache is warm.
    for (int i = 0; i <= last; i += 97) list.ChangeValue(step * static_cast<float>(i));
    list.ChangeValue(0);
    engine::Runtime::RunFrames(1);
    int at = 0, dir = 1;
    const long long before = testsupport::AllocationCount();
    for (auto _ : state) {
        at += dir;
        if (at == last || at == 0) dir = -dir;
        list.ChangeValue(step * static_cast<float>(at) + 1.0f);
    }
    testsupport::ReportAllocations(state, "allocs/step", testsupport::AllocationCount() - before);
}
BENCHMARK(BM_RankListChangeValue)->Unit(benchmark::kMicrosecond);

}  // namespace
