/*
 * Measures two costs of the data tables: turning packaged JSON into loaded containers, and reading
 * typed cells in random order. The read benchmark runs on the container built from JSON and on one
 * passed through GameDataBuffer, so the two forms can be compared. Reading the files, collecting
 * usable cells and picking the random ones happen before the timed loops.
 */
#include "framework/data/GameDataAsset.h"
#include "framework/data/GameDataBuffer.h"
#include "platform/engine/Log.h"
#include "tests/support/TestData.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace game {
namespace {

// Parsing the packaged asset form and filling the caches, as start-up does.
void BM_LoadPackagedContainers(benchmark::State& state) {
    // Console logging is turned off so that its output does not count towards the measured time.
    engine::Log::SetConsole(false);
    const std::string kesh = testsupport::ReadPackagedText("GameData.json");
    const std::string vorn = testsupport::ReadPackagedText("GameDataVorn.json");
    // The containers go out of scope within each pass, so their teardown is timed along with
    // parsing and loading.
    for (auto _ : state) {
        auto first = GameDataAsset::FromJson(kesh, "GameData");
        auto second = GameDataAsset::FromJson(vorn, "GameDataVorn");
        first->LoadData(false);
        second->LoadData(false);
        benchmark::DoNotOptimize(first.get());
        benchmark::DoNotOptimize(second.get());
    }
    // Both texts are parsed once per iteration, so the throughput is based on the sum of their
    // sizes.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * (kesh.size() + vorn.size())));
}
BENCHMARK(BM_LoadPackagedContainers)->Unit(benchmark::kMillisecond);

// Address of a cell by table, row and column. The column type is stored with it so that the timed
// loop need not look it up again.
struct Cell {
    int g, r, c;
    DataType type;
};

// One read through the getter of the cell's column type.
std::int64_t Read(const GameDataContainer& container, const Cell& p) {
    // Each branch returns a number taken from the value it read, such as a string's size or a
    // color's alpha, so the caller can add up reads of unlike types.
    switch (p.type) {
        case DataType::ElementTypeInt:
        case DataType::ElementDataList:
            return container.GetGameDataInt(p.g, p.r, p.c);
        case DataType::ElementTypeFloat:
            return static_cast<std::int64_t>(container.GetGameDataFloat(p.g, p.r, p.c));
        case DataType::ElementTypeColor:
            return container.GetGameDataColor(p.g, p.r, p.c).a;
        case DataType::ElementTypeAnimatinCurve:
            return static_cast<std::int64_t>(container.GetGameDataAnimationCurve(p.g, p.r, p.c).keys.size());
        case DataType::ElementDataTypeElement:
            return container.GetGameDataElement(p.g, p.r, p.c).second;
        case DataType::ElementTypeSprite:
            return container.GetGameDataSprite(p.g, p.r, p.c).has_value();
        default:
            return static_cast<std::int64_t>(container.GetGameDataString(p.g, p.r, p.c).size());
    }
}

// One million typed reads of random cells of the first container. Cells that have no
// getter or no value (an empty curve cell) are left out, so the reads never throw.
void BM_MillionRandomTypedReads(benchmark::State& state) {
    engine::Log::SetConsole(false);
    auto container = GameDataAsset::FromJson(testsupport::ReadPackagedText("GameData.json"), "GameData");
    // With argument 1 the container is replaced by its protobuf round trip before LoadData, so the
    // load below fills whichever form is measured.
    if (state.range(0) == 1) {
        GameDataBuffer buffer;
        buffer.FromGameDataContainer(*container);
        container = buffer.ToGameDataContainer();
    }
    container->LoadData(false);
    std::vector<Cell> cells;
    for (int g = 0; g < container->TableCount(); ++g) {
        for (int r = 0; r < container->RowCount(g); ++r) {
            for (int c = 0; c < container->ColumnCount(g); ++c) {
                const Cell cell{g, r, c, container->ColumnType(g, c)};
                try {
                    // The result is dropped; the call only shows whether this cell can be read. A
                    // throw skips the push_back.
                    Read(*container, cell);
                    cells.push_back(cell);
                } catch (const std::exception&) {
                }
            }
        }
    }
    // The fixed seed repeats the same number sequence in each run, which keeps results comparable.
    std::mt19937 random(7);
    std::vector<Cell> picks(1'000'000);
    // Picking in advance keeps the random generator out of the timed loop. The modulo requires at
    // least one readable cell.
    for (auto& p : picks) p = cells[random() % cells.size()];
    for (auto _ : state) {
        std::int64_t sum = 0;
        for (const Cell& p : picks) sum += Read(*container, p);
        // Marks the sum as used, so the compiler cannot drop the reads that produce it.
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * picks.size()));
}
// Runs twice: protobuf:0 reads the container built from JSON, protobuf:1 the converted one.
BENCHMARK(BM_MillionRandomTypedReads)->Arg(0)->Arg(1)->ArgName("protobuf")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game
