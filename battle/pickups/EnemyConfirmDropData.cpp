/*
 * Turns one row of the drop-list table into pickups at a given position. DoDropLogic first reads
 * the row's links into two lists, items and equipment, and only then draws from them at random and
 * places the results through the game manager. Because reading is finished before placing starts,
 * a row that cannot be read drops nothing at all, while a single entry that cannot be created
 * costs only that one pickup.
 */
#include "battle/pickups/EnemyConfirmDropData.h"

#include "battle/BattleServices.h"
#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/items/BaseItemData.h"
#include "model/items/ItemEnums.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"

#include <exception>
#include <vector>

namespace game {

namespace {

// A count with its spread: base + r - spread, r in 0..2 x spread - 1 (exactly the base without a spread).
int SpreadCount(int base, int spread) {
    // Base 3 with spread 2 draws r from 0 to 3 and gives 1 to 4, so the base plus the full spread
    // is never reached. The result can be zero or negative, as with base 1 and spread 2; the loops
    // in DoDropLogic then simply do not run.
    return base + (spread > 0 ? engine::Random::Range(0, 2 * spread) : 0) - spread;
}

// One usable link of the row: table and row name what to create, most bounds the random stack size
// of an item.
struct DropLink {
    int table;
    int row;
    int most;
};

}  // namespace

void EnemyConfirmDropData::DoDropLogic(const engine::Vector3& worldPos) {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    if (!model || mLinkGameDataDropListIndex_ < 0) return;
    const VornGameData vorn = gm->GetVornData();
    constexpr auto kTable = VornGameDataId::GD_TYPE_Activity_Drop;
    std::vector<DropLink> items;
    std::vector<DropLink> equipment;
    try {
        if (mLinkGameDataDropListIndex_ >= vorn.GetGameDataCount(kTable)) {
            engine::Log::Warningf("EnemyConfirmDropData on {}: drop list {} is not a row of table 50, no drop",
                                  gameObject()->name(), mLinkGameDataDropListIndex_);
            return;
        }
        const int links = vorn.GetGameDataLinkCount(kTable, mLinkGameDataDropListIndex_);
        for (int i = 0; i < links; ++i) {
            const auto link = vorn.GetGameDataLink(kTable, mLinkGameDataDropListIndex_, i);
            if (!link) continue;
            const int table = std::get<0>(*link);
            const DropLink d{table, std::get<1>(*link), std::get<3>(*link)};
            if (table == ItemTable::kItem) items.push_back(d);
            // Relies on the equipment tables being numbered without a gap from kWingman to
            // kMicrochip. Links to tables outside both tests are ignored.
            if (table >= ItemTable::kWingman && table <= ItemTable::kMicrochip) equipment.push_back(d);
        }
    } catch (const std::exception& e) {
        engine::Log::Warningf("EnemyConfirmDropData on {}: drop list {} cannot be read, no drop: {}",
                              gameObject()->name(), mLinkGameDataDropListIndex_, e.what());
        return;
    }
    // Creation has its own try block, so an entry that throws is logged and skipped while the
    // remaining draws go on.
    const auto place = [&](const DropLink& d, int count) {
        std::shared_ptr<BaseItemData> item;
        try {
            item = model->CreateBaseItem(d.table, d.row, count, 1, 0);
        } catch (const std::exception& e) {
            engine::Log::Warningf("EnemyConfirmDropData: table {} row {} is left out: {}", d.table, d.row, e.what());
        }
        if (item) gm->PlaceItemPickup(item, false, worldPos);
    };
    const int n = SpreadCount(mItemDropCount_, mItemDropRandomCount_);
    // Draws with replacement: the same link can come up more than once. The empty check also keeps
    // Range from being asked for an index into an empty list.
    for (int i = 0; i < n && !items.empty(); ++i) {
        const DropLink& d = items[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(items.size())))];
        // The upper end of Range is left out, so a most of 5 gives 1 to 4 pieces. Values up to 2
        // give a single piece without a draw, which also covers 0 and 1, where the range would be
        // empty.
        place(d, d.most <= 2 ? 1 : engine::Random::Range(1, d.most));
    }
    const int m = SpreadCount(mEquipDropCount_, mEquipDropRandomCount_);
    // Equipment is placed one piece per draw; the link's most is not used here.
    for (int i = 0; i < m && !equipment.empty(); ++i)
        place(equipment[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(equipment.size())))], 1);
}

void EnemyConfirmDropData::Reflect(engine::TypeBuilder<EnemyConfirmDropData>& t) {
    using F = EnemyConfirmDropData;
    t.Field("mLinkGameDataDropListIndex_", &F::mLinkGameDataDropListIndex_)
        .Field("mItemDropCount_", &F::mItemDropCount_)
        .Field("mItemDropRandomCount_", &F::mItemDropRandomCount_)
        .Field("mEquipDropCount_", &F::mEquipDropCount_)
        .Field("mEquipDropRandomCount_", &F::mEquipDropRandomCount_);
}

}  // namespace game

ENGINE_REGISTER_TYPE(game::EnemyConfirmDropData)
