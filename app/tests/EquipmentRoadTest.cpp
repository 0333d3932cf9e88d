// The packaged main road, then the equipment of a player whose save has reached stage 14: a dropped weapon
// equipped and upgraded in its detail window, three armours fused, three pieces recast and a weapon with a chip
// evolved in the forge, a spare piece dismantled; a second process start shows the same loadout and storage.
#include "app/tests/RoadSteps.h"

#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/ItemData.h"
#include "model/items/ItemEnums.h"
#include "model/links/EquipmentView.h"
#include "platform/engine/Runtime.h"
#include "platform/ui/Button.h"
#include "screens/equipment/UI_Equip_Forge.h"
#include "screens/equipment/UI_Equip_Forge_Pop.h"
#include "screens/equipment/UI_Equip_Popup.h"
#include "screens/road/RoadLog.h"
#include "tests/support/BattleStateHash.h"
#include "tests/support/PinnedFields.h"
#include "tests/support/TempPersistentRoot.h"
#include "ui/UI_Manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using game::BaseEquipmentData;
using game::GameManager;
using game::GameRunningData;
namespace ItemTable = game::ItemTable;
using game::UI_Manager;
using Op = game::UI_Equip_Forge::OperationType;
using Pos = game::EquipGoodPos;
using Piece = std::shared_ptr<BaseEquipmentData>;

constexpr std::int64_t kDay = 1'773'136'800'000;  // 2026-03-10 10:00 UTC, in ms
constexpr int kYellow = 4;

using EquipmentRoadTest = apptest::RoadTest;

template <class T>
T* Open(const char* name) {
    auto* w =
        UI_Manager::GetInstance()->CreateAndAddWindowByName<T>(name, "PopUp", UI_Manager::UIAddType::eSuperposition);
    apptest::StepFrames(2);
    return w;
}

// A piece as a battle drops it: stored, not worn.
Piece Drop(GameRunningData& m, int table, int row, int level = 1) {
    auto piece = std::dynamic_pointer_cast<BaseEquipmentData>(m.CreateBaseItem(table, row, 1, 1, 0));
    if (!piece) return nullptr;
    piece->mLv_ = level;
    return m.AddEquipmentToStorage(piece, true);
}

// The i-th armour row that fuses.
int FusibleArmourRow(GameRunningData& m) {
    for (int row = 0; auto probe = m.CreateBaseItem(ItemTable::kArmor, row, 1, 1, 0); ++row)
        if (std::dynamic_pointer_cast<BaseEquipmentData>(probe)->mForgeIndex_ >= 0) return row;
    return -1;
}

// The forge's result window, watched to its end and closed.
void FinishResult() {
    apptest::StepFrames(240);
    if (auto* pop =
            UI_Manager::GetInstance()->GetWindow<game::UI_Equip_Forge_Pop>(game::UI_Equip_Forge_Pop::kName, "PopUp"))
        pop->Btn_Next->onClick().Invoke();
    apptest::StepFrames(3);
}

// What the save keeps of the equipment: each slot's piece, then the storage, as (table, row, level).
std::vector<int> Loadout(GameRunningData& m) {
    std::vector<int> out;
    for (int p = 0; p < 8; ++p) {
        const auto piece = m.GetEquipmentByPos<BaseEquipmentData>(static_cast<Pos>(p));
        out.push_back(piece ? piece->mDataTypeIndex_ * 100000 + piece->mDataIndex_ * 100 + piece->mLv_.Value() : -1);
    }
    for (const auto& piece : m.GetAllEquipmentList())
        if (!piece->mEquiped_)
            out.push_back(piece->mDataTypeIndex_ * 100000 + piece->mDataIndex_ * 100 + piece->mLv_.Value());
    return out;
}

TEST_F(EquipmentRoadTest, TheForgesWorkOutlivesARestart) {
    testsupport::TempPersistentRoot data;
    game::RoadLog road;
    ASSERT_TRUE(apptest::PlayRoadToMenu(road, nullptr, kDay));
    apptest::WatchWindows(300, "UI_StageUnlocked");
    apptest::PressBack(120);
    GameManager& gm = *GameManager::GetInstance();
    GameRunningData& m = *gm.GetRunningData();
    m.mAchieveStage_ = 14;
    m.SetGoldValue(200000);
    m.SetDiamondValue(1000);
    m.AddItemToStorage(game::ItemType::eMaterialWeapon, 100, true);

    // A dropped weapon, worn from its detail window and raised one level there.
    Piece weapon = Drop(m, ItemTable::kWeapon, 1);
    ASSERT_NE(weapon, nullptr);
    auto* detail = Open<game::UI_Equip_Popup>(game::UI_Equip_Popup::kName);
    ASSERT_NE(detail, nullptr);
    detail->InitWithData(std::make_shared<game::EquipmentView>(weapon), -1);
    apptest::StepFrames(2);
    detail->Btn_Equip->onClick().Invoke();
    apptest::StepFrames(60);
    EXPECT_EQ(m.GetEquipmentByPos<BaseEquipmentData>(Pos::eWeapon), weapon);
    detail = Open<game::UI_Equip_Popup>(game::UI_Equip_Popup::kName);
    ASSERT_NE(detail, nullptr);
    detail->InitWithData(std::make_shared<game::EquipmentView>(weapon), 0);
    apptest::StepFrames(2);
    detail->Btn_Equip_Upgrade->onClick().Invoke();
    EXPECT_EQ(weapon->mLv_.Value(), 2);
    UI_Manager::GetInstance()->RemoveWindowByName(game::UI_Equip_Popup::kName, true, 0.0f);
    apptest::StepFrames(60);

    // Three equal armours fused in the forge.
    const int armourRow = FusibleArmourRow(m);
    ASSERT_GE(armourRow, 0);
    const Piece armours[] = {Drop(m, ItemTable::kArmor, armourRow), Drop(m, ItemTable::kArmor, armourRow),
                             Drop(m, ItemTable::kArmor, armourRow)};
    auto* forge = Open<game::UI_Equip_Forge>(game::UI_Equip_Forge::kName);
    ASSERT_NE(forge, nullptr);
    for (const Piece& a : armours) forge->AddItemToForge(std::make_shared<game::EquipmentView>(a), {0, 0, 0});
    ASSERT_TRUE(forge->Btn_Forge && forge->Btn_Forge->gameObject()->activeSelf());
    forge->Btn_Forge->onClick().Invoke();
    FinishResult();
    for (const Piece& a : armours)
        EXPECT_FALSE(a->mEquiped_ || std::count(m.GetAllEquipmentList().begin(), m.GetAllEquipmentList().end(), a));

    // Three green pieces of three kinds recast for diamonds; the seeded draw decides the outcome.
    forge->SwitchTab(Op::eRecast);
    apptest::StepFrames(2);
    const Piece greens[] = {Drop(m, ItemTable::kWeapon, 1), Drop(m, ItemTable::kArmor, 1),
                            Drop(m, ItemTable::kWingman, 1)};
    for (const Piece& g : greens) forge->AddItemToForge(std::make_shared<game::EquipmentView>(g), {0, 0, 0});
    const int diamonds = m.DiamondCount();
    ASSERT_TRUE(forge->Btn_RecastGem_Normal);
    forge->Btn_RecastGem_Normal->onClick().Invoke();
    EXPECT_LT(m.DiamondCount(), diamonds);
    FinishResult();

    // Recipe 0: a yellow weapon and a yellow chip, with ten stones.
    const Piece yellowWeapon = Drop(m, ItemTable::kWeapon, kYellow, 3);
    const Piece yellowChip = Drop(m, ItemTable::kMicrochip, kYellow, 2);
    m.AddItemToStorage(game::ItemType::eEvolution, 10, true);
    forge->SwitchTab(Op::eEvolution);
    apptest::StepFrames(2);
    UI_Manager::GetInstance()->InvokeRefreshEvent("0", "Evolution_Todo");
    apptest::StepFrames(2);
    forge->AddItemToForge(std::make_shared<game::EquipmentView>(yellowWeapon), {0, 0, 0});
    forge->AddItemToForge(std::make_shared<game::EquipmentView>(yellowChip), {0, 0, 0});
    ASSERT_TRUE(forge->Btn_Evolution_Part2);
    forge->Btn_Evolution_Part2->onClick().Invoke();
    FinishResult();
    const auto& stored = m.GetAllEquipmentList();
    EXPECT_EQ(
        std::count(stored.begin(), stored.end(), yellowWeapon) + std::count(stored.begin(), stored.end(), yellowChip),
        0);
    forge->Btn_Back->onClick().Invoke();
    apptest::StepFrames(5);

    // A spare drop dismantled for its refund.
    const Piece spare = Drop(m, ItemTable::kArmor, 0);
    ASSERT_TRUE(m.DismantleEquipmentWithRefund(spare, true).has_value());
    UI_Manager::GetInstance()->RemoveWindowByName("UI_GotItem", true, 0.0f);
    apptest::StepFrames(5);

    const std::vector<int> first = Loadout(m);
    const int gold = m.GoldCount();
    testsupport::PinnedFields fields;
    std::uint64_t h = testsupport::BattleStateHash::Of(&fields);
    for (const int v : first) fields.Mix(h, "piece", v);
    fields.Mix(h, "gold", gold);
    fields.Mix(h, "diamonds", m.DiamondCount());
    EXPECT_EQ(fields.Moved("EquipmentRoad.First", h, 6181690778838428515ull), "");
    gm.SaveArchiveData(true);
    engine::Runtime::Quit();

    game::RoadLog again;
    ASSERT_TRUE(apptest::RestartToMenu(again, nullptr, kDay + 60'000));
    GameRunningData& m2 = *GameManager::GetInstance()->GetRunningData();
    EXPECT_EQ(m2.mAchieveStage_, 14);
    EXPECT_EQ(Loadout(m2), first);
    engine::Runtime::Quit();
}

}  // namespace
