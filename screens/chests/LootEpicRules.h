#pragma once

#include <memory>
#include <vector>

namespace game {

class BaseItemData;
class GameRunningData;
class GoldSellInfo;

// The epic lottery's arithmetic: the draw over the slot weights, the wheel's turn, the grand-total bar, a gold
// slot's count and the reward lists a spin or a five-spin run grants.
class LootEpicRules {
public:
    using ItemPtr = std::shared_ptr<BaseItemData>;
    static constexpr int kSlotDegrees = 36;
    static constexpr int kOffsetLow = -15;  // the landing offset d is drawn from [-15, 14]
    static constexpr int kOffsetHigh = 15;
    static constexpr int kTurnsOnce = 8;
    static constexpr int kTurnsFive = 6;
    static constexpr int kFallbackGold = 1000;

    // The slot whose range [sum, sum + weight) holds r, walking the slots in order; -1 when none does.
    static int SlotOf(const std::vector<int>& weights, int r);
    // Degrees the wheel turns forward from angle a (0 <= a < 360) to end at -36 × slot + d.
    static float TurnDegrees(int turns, int slot, int d, float a);
    // Ease-out cubic: the share of the turn done at time share t.
    static float WheelCurveOnce(float t);
    // The bar: an equal share per milestone row, the first unreached row filled by its part of the way.
    static float GrandProgress(int spins, const std::vector<int>& needs);
    // A gold slot's count for `minute` idle minutes: 1000 unless the gold shop has exactly three rows.
    static int CalculateCoinCount(const std::vector<GoldSellInfo>& goldShop, float collectRate, int minute);
    // What one win of `prize` grants: an equipment of count n as n pieces of count 1, anything else as one fresh
    // entry with its count.
    static std::vector<ItemPtr> Pieces(const BaseItemData& prize, GameRunningData& model);
    // A five-spin run's rewards in the order won; every random-material win adds into the entry of the first.
    static std::vector<ItemPtr> RunRewards(const std::vector<ItemPtr>& slots, const std::vector<int>& won,
                                           GameRunningData& model);
    static bool IsEquipment(const BaseItemData& item);
    static bool IsRandomMaterial(const BaseItemData& item);
};

}  // namespace game
