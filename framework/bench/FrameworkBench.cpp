/*
 * Micro-benchmarks for object pooling, CSV parsing and text formatting. Setup stays outside the
 * timed loops, so only the repeated work is measured. The pool benchmark resets the engine runtime
 * before and after itself, so its objects do not carry over into another run.
 */
#include "framework/CsvSerialization.h"
#include "framework/pool/PoolManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/StringFormat.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// A bullet's life: taken from its pool and returned, with no instantiation once the pool is warm; the second
// argument 1 takes through a remembered pool handle, as the bullet kinds do.
void BM_PoolTakeAndStore(benchmark::State& state) {
    engine::Log::SetConsole(false);
    engine::Runtime::Reset();
    game::PoolManager* pool = game::PoolManager::GetInstance();
    engine::Ref<engine::GameObject> bullet = engine::GameObject::Create("Bullet");
    std::vector<engine::GameObject*> live(static_cast<std::size_t>(state.range(0)));
    const bool remembered = state.range(1) != 0;
    game::PoolHandle handle;
    for (auto _ : state) {
        // All objects are taken before any is returned, so the pool has to supply that many
        // different ones at once. The handle outlives the iterations, which lets later takes reuse
        // it.
        for (auto& b : live) b = remembered ? pool->GetPoolObject(bullet, handle) : pool->GetPoolObject(bullet);
        for (auto* b : live) pool->StoreObject(b);
    }
    // One item is one take together with its return.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    engine::Runtime::Reset();
}
// Four runs: 64 and 1024 live objects, each without and with the handle.
BENCHMARK(BM_PoolTakeAndStore)->ArgsProduct({{64, 1024}, {0, 1}});

void BM_CsvTable(benchmark::State& state) {
    std::string text = "KEY,English,AR\n";
    // The quoted field contains a comma, so the parser must honour quotes to keep three columns.
    for (int i = 0; i < 2000; ++i)
        text += "key_" + std::to_string(i) + ",\"Text, number " + std::to_string(i) + "\",نص\n";
    game::CsvSerialization csv;
    game::CsvTable table;
    for (auto _ : state) csv.Deserialize(text, table);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_CsvTable);

void BM_Format(benchmark::State& state) {
    // DoNotOptimize keeps the otherwise unused result from being optimised away.
    for (auto _ : state) benchmark::DoNotOptimize(engine::StringFormat::Format("{0}-{1} x{2:0.##}", 12, "ab", 3.14159));
}
BENCHMARK(BM_Format);

}  // namespace
