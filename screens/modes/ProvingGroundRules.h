#pragma once

#include <array>
#include <cstddef>

namespace game {

// The figures of the proving-ground tower and its floor briefing, apart from the windows that show them. `floor`
// is always the player's next floor (completed floors + 1).
namespace ProvingGround {

inline constexpr int kCellCount = 8;
// Every tenth floor stands for an idle-reward bonus.
inline constexpr int kBonusEvery = 10;
// Event lines exist on every floor but show only from this floor on.
inline constexpr int kFirstFloorWithEventLines = 6;
inline constexpr int kUpWordText = 95;
inline constexpr int kDownWordText = 96;

// The floor of the tower's top cell: 8 below floor 4, else the smallest even number not below floor + 4, so the
// next floor sits fourth (even) or third (odd) from the bottom.
constexpr int TowerTop(int floor) {
    if (floor < 4) return kCellCount;
    return floor % 2 == 0 ? floor + 4 : floor + 5;
}

// The eight floors of the cells, top first.
constexpr std::array<int, kCellCount> TowerFloors(int floor) {
    std::array<int, kCellCount> floors{};
    const int top = TowerTop(floor);
    for (int i = 0; i < kCellCount; ++i) floors[static_cast<std::size_t>(i)] = top - i;
    return floors;
}

constexpr int RecommendedAttack(int floor) {
    return 16 * floor + 700;
}
constexpr int RecommendedHp(int floor) {
    return 13 * floor + 2500;
}

// 0 (buff) when both of the player's values reach the floor's recommendation, else 1 (debuff).
constexpr int StrengthBuffType(int attack, int hp, int floor) {
    return attack < RecommendedAttack(floor) || hp < RecommendedHp(floor) ? 1 : 0;
}

// The enemy factors (percent of the table values) of every wave of the floor; a weaker player meets stronger
// enemies on top of the debuffs.
struct WaveFactors {
    int attack = 0;
    int hp = 0;
};
constexpr WaveFactors WaveFactorsFor(int floor, int buffType) {
    if (buffType == 0) return {5 * floor + 100, 140 * floor};
    return {10 * floor + 200, 200 * floor};
}

// The idle-reward materials (item-table rows) the tower raises, in the order the idle window shows them.
inline constexpr std::array<int, 5> kIdleBonusRows = {0, 1, 2, 3, 19};

// The idle-reward bonus, in percent, of material `i` of kIdleBonusRows after `completed` floors: 100 for every
// fifty floors, and 100 more once the tenth floors within them reach it.
constexpr int IdleBonusPercent(int completed, int i) {
    if (completed <= 0) return 0;
    return 100 * (completed / 50 + ((completed / kBonusEvery) % 5 >= i + 1 ? 1 : 0));
}

// The idle-reward bonus a tenth floor stands for: item-table row and the percent before and after it. Rows 0 to
// 3 gain at floors 50k + 10 to 50k + 40, row 19 at floors 50k.
struct BonusPreview {
    bool shown = false;
    int itemRow = 0;
    int before = 0;
    int after = 0;
};
constexpr BonusPreview BonusPreviewAt(int floor) {
    if (floor <= 0 || floor % kBonusEvery != 0) return {};
    const int i = ((floor / kBonusEvery) % 5 + 4) % 5;
    const int after = IdleBonusPercent(floor, i);
    return {true, kIdleBonusRows[static_cast<std::size_t>(i)], after - 100, after};
}

// An event's direction by its kind: 0 follows the strength test, 1 is always a buff, anything else a debuff.
constexpr int EventBuffType(int kind, int strengthBuffType) {
    if (kind == 0) return strengthBuffType;
    return kind == 1 ? 0 : 1;
}

// The show text of the direction word of an event line; flag 1 swaps the words.
constexpr int DirectionWordText(int buffType, int flag) {
    const bool up = (buffType == 0) != (flag == 1);
    return up ? kUpWordText : kDownWordText;
}

}  // namespace ProvingGround

}  // namespace game
