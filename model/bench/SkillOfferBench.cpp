/*
 * Times the level-up offer on an enlarged level row. It copies the packaged tables into a builder,
 * collects links from the rows of table 15 on the way, overrides row 0 of table 14 with them and
 * installs the result in the host before the timed loop starts.
 */
#include "model/GameRunningData.h"
#include "tests/support/GameDataBuilder.h"
#include "tests/support/PackagedModelHost.h"
#include "tests/support/TestData.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// A level-up offer drawn from a level row that links 40 skills (the packaged rows link 6).
void BM_LevelUpOffer40Links(benchmark::State& state) {
    constexpr int kLinks = 40;
    auto& host = testsupport::StartPackagedModelHost();
    host.mEditorDataVorn_->LoadData(false);
    // The packaged tables whole, with level row 0 replaced.
    namespace fs = std::filesystem;
    testsupport::GameDataBuilder kesh(false);
    std::string row = "Lv1,4,Lv2";
    int links = 0;
    for (const auto& entry : fs::directory_iterator(testsupport::PackagedResRoot() / "GameData")) {
        if (entry.path().extension() != ".csv") continue;
        const std::string stem = entry.path().stem().string();
        // The table number is the part of the file name before the first underscore, so a stem
        // starting with "15_" gives 15; a name that does not start with a number makes stoi throw.
        const int table = std::stoi(stem.substr(0, stem.find('_')));
        std::ifstream in(entry.path(), std::ios::binary);
        std::string rows;
        for (std::string line; std::getline(in, line);) {
            if (line.empty() || line[0] == '#' || line[0] == '@') continue;
            rows += line + "\n";
            if (table == 15 && links < kLinks) {
                // The third field is 1 for links 0, 7, 14, 21, 28 and 35, and 0 for the others.
                row +=
                    ",StageUpgrade/" + line.substr(0, line.find(',')) + "|0|" + (links % 7 == 0 ? "1" : "0") + "|0|0";
                ++links;
            }
        }
        kesh.Rows(table, rows);
    }
    host.mEditorDataKesh_ = kesh.Row(14, 0, row).Build();
    game::GameRunningData& model = *host.mRunningData_;
    // Reports the links really collected, which is below 40 if table 15 has fewer usable rows.
    state.counters["links"] = links;
    std::size_t offered = 0;
    for (auto _ : state) {
        auto offer = model.GetLvUpAbleStageSkillsData(0);
        offered += offer.second.size();
        benchmark::DoNotOptimize(offer);
    }
    // Averaged over the iterations, this is the mean number of skills per offer.
    state.counters["offered"] = benchmark::Counter(static_cast<double>(offered), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LevelUpOffer40Links)->Unit(benchmark::kMicrosecond);

}  // namespace
