/*
 * Times four equipment operations on a booted menu: the page's refresh, its storage list, its
 * forge badge and the forge window's list. Each benchmark builds its own EquipmentMenu with 500
 * pieces before the timed loop, so the set-up is not measured, and it skips with an error when the
 * page is not found.
 */
#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "model/items/BaseEquipmentData.h"
#include "platform/engine/Object.h"
#include "platform/engine/Runtime.h"
#include "screens/equipment/Page_EquipSAComponent.h"
#include "screens/equipment/UI_Equip_Forge.h"
#include "tests/support/MenuBootBench.h"
#include "ui/GameProtoObjectsManager.h"
#include "ui/UI_Manager.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using game::BaseEquipmentData;

// The packaged menu of a player owning `pieces` pieces of the first rows of the armor and weapon tables, each
// row three times over so that fuses and the forge badge have work to do.
class EquipmentMenu {
public:
    // Leaves ok false when the boot fails, before the model is touched, so callers must test ok
    // before using page.
    explicit EquipmentMenu(int pieces) {
        if (!boot.booted()) return;
        game::GameProtoObjectsManager::InitWhenEngineStart();
        game::GameRunningData* model = game::GameManager::GetInstance()->GetRunningData();
        auto& list = model->GetAllEquipmentList();
        for (int i = 0; i < pieces; ++i) {
            // Odd and even i alternate the table while i / 6 picks the row, so each block of six
            // holds three weapons and three armors of one row: i = 0 to 5 use row 0, 6 to 11 row
            // 1, 12 to 17 row 0 again.
            const int table = i % 2 ? game::ItemTable::kArmor : game::ItemTable::kWeapon;
            auto piece =
                std::dynamic_pointer_cast<BaseEquipmentData>(model->CreateBaseItem(table, (i / 6) % 2, 1, 1, 0));
            if (piece) list.push_back(piece);
        }
        page = engine::Object::FindObjectOfType<game::Page_EquipSAComponent>(true);
        ok = page != nullptr;
    }

    // Built before the constructor body runs, which relies on the booted game, and kept for as
    // long as the menu is in use.
    testsupport::MenuBench boot;
    bool ok = false;
    game::Page_EquipSAComponent* page = nullptr;
};

void BM_PageRefresh(benchmark::State& state) {
    EquipmentMenu menu(500);
    if (!menu.ok) return state.SkipWithError("no equipment page");
    for (auto _ : state) menu.page->RefreshEquipedInfo();
}
BENCHMARK(BM_PageRefresh)->Unit(benchmark::kMicrosecond);

void BM_StorageList(benchmark::State& state) {
    EquipmentMenu menu(500);
    if (!menu.ok) return state.SkipWithError("no equipment page");
    for (auto _ : state) menu.page->RefreshEquipList();
}
BENCHMARK(BM_StorageList)->Unit(benchmark::kMicrosecond);

void BM_ForgeBadge(benchmark::State& state) {
    EquipmentMenu menu(500);
    if (!menu.ok) return state.SkipWithError("no equipment page");
    // Every base is owned at most twice over here, so the badge scans the whole storage.
    auto& list = game::GameManager::GetInstance()->GetRunningData()->GetAllEquipmentList();
    // Halving the position pairs up neighbours: positions 0 and 1 get index 0, 2 and 3 get index
    // 1, up to 249 for the last two of 500.
    for (std::size_t i = 0; i < list.size(); ++i) list[i]->mDataIndex_ = static_cast<int>(i / 2);
    for (auto _ : state) menu.page->CheckForgeTips();
}
BENCHMARK(BM_ForgeBadge)->Unit(benchmark::kMicrosecond);

void BM_FuseList(benchmark::State& state) {
    EquipmentMenu menu(500);
    if (!menu.ok) return state.SkipWithError("no equipment page");
    auto* forge = game::UI_Manager::GetInstance()->CreateAndAddWindowByName<game::UI_Equip_Forge>(
        game::UI_Equip_Forge::kName, "PopUp", game::UI_Manager::UIAddType::eSuperposition);
    if (!forge) return state.SkipWithError("no forge window");
    // Gives the new window two frames before timing starts, so the loop measures repeated list
    // refreshes and not the opening.
    engine::Runtime::RunFrames(2);
    for (auto _ : state) forge->RefreshListView();
}
BENCHMARK(BM_FuseList)->Unit(benchmark::kMicrosecond);

}  // namespace
