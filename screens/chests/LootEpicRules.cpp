/*
 * Pure calculations for the lottery, with no state kept between calls and no random numbers drawn
 * here: the caller passes in r and d. SlotOf turns a roll into a slot, and TurnDegrees and
 * WheelCurveOnce turn that slot into motion. RunRewards maps the won slots to prizes and builds
 * each through Pieces, which asks the model for the new items.
 */
#include "screens/chests/LootEpicRules.h"

#include "model/GameRunningData.h"
#include "model/items/BaseItemData.h"
#include "model/items/ItemEnums.h"
#include "model/records/GoldSellInfo.h"

#include <cmath>

namespace game {

int LootEpicRules::SlotOf(const std::vector<int>& weights, int r) {
    int sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        // With weights {10, 0, 30}, r = 10 misses slot 0 (0 to 9), skips the empty slot 1 and
        // lands in slot 2 (10 to 39).
        if (weights[i] > 0 && r >= sum && r < sum + weights[i]) return static_cast<int>(i);
        sum += weights[i];
    }
    return -1;
}

float LootEpicRules::TurnDegrees(int turns, int slot, int d, float a) {
    // For 8 turns, slot 3, d = 5 and a = 90 this is 3240 - 108 + 5 - 90 = 3047; starting from 90
    // the wheel stops at 3137, which is 257, the same angle as -103.
    return static_cast<float>(360 * turns + 360 - kSlotDegrees * slot + d) - a;
}

float LootEpicRules::WheelCurveOnce(float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const float u = 1 - t;
    return 1 - u * u * u;
}

// Needs must be in ascending order, since the walk stops at the first one not reached. With needs
// {10, 25, 50} and 15 spins, the first row gives 1/3 and the second 5/15 of 1/3, about 0.44 in
// all.
float LootEpicRules::GrandProgress(int spins, const std::vector<int>& needs) {
    if (needs.empty()) return 0;
    const float share = 1.0f / static_cast<float>(needs.size());
    float value = 0;
    int previous = 0;
    for (const int need : needs) {
        if (spins >= need) {
            value += share;
            previous = need;
            continue;
        }
        // Also keeps the division below from having a zero divisor.
        if (need > previous)
            value += share * static_cast<float>(spins - previous) / static_cast<float>(need - previous);
        break;
    }
    return value;
}

int LootEpicRules::CalculateCoinCount(const std::vector<GoldSellInfo>& goldShop, float collectRate, int minute) {
    if (goldShop.size() != 3) return kFallbackGold;
    // A base of 500, a rate of 0.5 and 61 minutes give 500 + ceil(91.5) = 592.
    const int count = goldShop[2].mCount + static_cast<int>(std::ceil((collectRate + 1) * static_cast<float>(minute)));
    return count == 0 ? kFallbackGold : count;
}

bool LootEpicRules::IsEquipment(const BaseItemData& item) {
    return item.mBaseItemType_ == BaseItemType::eEquipment;
}

bool LootEpicRules::IsRandomMaterial(const BaseItemData& item) {
    return item.mDataTypeIndex_ == ItemTable::kItem && item.mDataIndex_ == static_cast<int>(ItemType::eRandMaterial);
}

std::vector<LootEpicRules::ItemPtr> LootEpicRules::Pieces(const BaseItemData& prize, GameRunningData& model) {
    std::vector<ItemPtr> pieces;
    const bool equipment = IsEquipment(prize);
    const int entries = equipment ? prize.mCount_() : 1;
    for (int i = 0; i < entries; ++i)
        if (auto piece =
                model.CreateBaseItem(prize.mDataTypeIndex_, prize.mDataIndex_, equipment ? 1 : prize.mCount_(), 1, 0))
            pieces.push_back(std::move(piece));
    return pieces;
}

std::vector<LootEpicRules::ItemPtr> LootEpicRules::RunRewards(const std::vector<ItemPtr>& slots,
                                                              const std::vector<int>& won, GameRunningData& model) {
    std::vector<ItemPtr> rewards;
    ItemPtr material;
    for (const int slot : won) {
        if (slot < 0 || slot >= static_cast<int>(slots.size()) || !slots[static_cast<std::size_t>(slot)]) continue;
        const BaseItemData& prize = *slots[static_cast<std::size_t>(slot)];
        if (IsRandomMaterial(prize) && material) {
            material->SetmCount_(material->mCount_() + prize.mCount_());
            continue;
        }
        for (auto& piece : Pieces(prize, model)) {
            // Copy the pointer before the move below empties piece. Both then point to one item,
            // so a later SetmCount_ on material also changes the entry in rewards: wins of 5 and 7
            // leave a single entry of 12.
            if (IsRandomMaterial(*piece)) material = piece;
            rewards.push_back(std::move(piece));
        }
    }
    return rewards;
}

}  // namespace game
