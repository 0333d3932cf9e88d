// The full save of a full inventory written to its file, and the file read back into a fresh model.
#include "controller/GameManager.h"
#include "framework/data/GameDataAsset.h"
#include "framework/data/GameDataContainer.h"
#include "model/GameRunningData.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/ItemData.h"
#include "persistence/ArchiveBase.h"
#include "persistence/ArchiveData.h"
#include "persistence/SaveLink.h"
#include "persistence/SectionRegistry.h"
#include "platform/engine/Application.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

namespace {

constexpr const char* kUuid = "0123456789abcdef0123456789abcdef";

// A controller over the packaged tables with a full inventory in its open save: 500 pieces of equipment (8
// equipped), every item row, the 9 talents, 100 rank records, 2,000 kinds owned.
game::GameManager* FullInventory() {
    static game::GameManager* gm = [] {
        engine::Log::SetConsole(false);
        engine::Runtime::Reset();
        const auto dir = std::filesystem::temp_directory_path() / ("save_bench_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::Application::SetPersistentDataPath(dir.string());
        game::SaveLink::Install();
        game::GameManager* made = game::GameManager::LoadNewInstance();
        made->mEditorDataKesh_ = game::GameDataAsset::Load("GameData");
        made->mEditorDataVorn_ = game::GameDataAsset::Load("GameDataVorn");
        made->mEditorDataKesh_->LoadData(false);
        made->mEditorDataVorn_->LoadData(false);
        made->LoadOrCreateArchieve(kUuid);
        game::GameRunningData& m = *made->mRunningData_;
        m.InitTalentData();
        const int tables[] = {3, 4, 5, 5, 2, 2, 7, 7};
        for (int i = 0; i < 500; ++i) {
            const int table = tables[i % 8];
            const int rows = made->mEditorDataKesh_->RowCount(table);
            auto piece = game::BaseItemData::CreateBaseItem<game::BaseEquipmentData>(table, (i / 8) % rows);
            if (!piece) continue;
            piece->mLv_ = i % 40;
            m.mAllEquipmentsList_.push_back(piece);
            if (i < 8) m.mEquipedGoodDic_[static_cast<game::EquipGoodPos>(i)] = piece;
        }
        for (int row = 0; row < made->mEditorDataKesh_->RowCount(11); ++row)
            m.AddItemToStorage(static_cast<game::ItemType>(row), 3 + row, false);
        for (int i = 0; i < 100; ++i) m.mExRankDataDic_[i] = {0, 1000 + i, 1'767'225'600'000ull + i};
        for (int i = 0; i < 2000; ++i) made->mOwnedItemSet.insert((std::int64_t{i % 16} << 48) + i);
        return made;
    }();
    return gm;
}

// Every section into the save object, then the file: `state.range(0)` 1 flushes to the device.
void BM_FullSaveWritten(benchmark::State& state) {
    game::GameManager* gm = FullInventory();
    engine::Files::SetFlushEnabled(state.range(0) != 0);
    std::int64_t n = 0;
    for (auto _ : state) {
        // Other bytes each time, as a real save's: the same bytes again would not be written.
        gm->mLastPayTime_ = ++n;
        gm->SaveArchiveData(true);
        if (!gm->mArchiveData_->SaveImmediately()) state.SkipWithError("the write failed");
    }
    const auto file =
        std::filesystem::path(engine::Application::persistentDataPath()) / game::ArchiveBase::kFolder / kUuid;
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(file));
    state.counters["equipment"] = static_cast<double>(gm->mRunningData_->mAllEquipmentsList_.size());
    state.counters["items"] = static_cast<double>(gm->mRunningData_->mAllItemsList_.size());
}
BENCHMARK(BM_FullSaveWritten)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The file read and every section read into a fresh model.
void BM_ReadIntoFreshModel(benchmark::State& state) {
    game::GameManager* gm = FullInventory();
    engine::Files::SetFlushEnabled(false);
    gm->SaveArchiveData(true);
    gm->mArchiveData_->SaveImmediately();
    const auto& registry = game::SectionRegistry::Instance();
    std::size_t pieces = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto fresh = std::make_unique<game::GameRunningData>();
        fresh->InitTalentData();
        state.ResumeTiming();
        game::ArchiveData save(kUuid);
        save.Load();
        const game::SaveOwners owners{*gm, *fresh};
        for (const std::string_view id : game::SectionRegistry::LoadOrder()) registry.Load(id, owners, save);
        pieces = fresh->mAllEquipmentsList_.size();
        state.PauseTiming();
        fresh.reset();
        state.ResumeTiming();
    }
    state.counters["equipment"] = static_cast<double>(pieces);
}
BENCHMARK(BM_ReadIntoFreshModel)->Unit(benchmark::kMillisecond);

}  // namespace
