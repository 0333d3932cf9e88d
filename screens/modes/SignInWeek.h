#pragma once

#include "model/items/ItemEnums.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace game::signin {

// One reward of the sign-in table: a (config table, row, count) triple.
struct Reward {
    int table = 0;
    int row = 0;
    int count = 0;
    bool operator==(const Reward&) const = default;
};

constexpr int kPlaneTable = 1;
constexpr int kSunday = 7;
constexpr int kMaxSignedDays = 7;
// The stored pick is one decimal digit beside the weekday.
constexpr int kMaxCandidates = 10;

// Chests by their signed days, in link order (a chest's position is its claim bit).
using Chests = std::vector<std::pair<int, Reward>>;

// The sign-in table (54 of the second container), read once per opening.
struct Table {
    Chests newcomer;
    Chests normal;
    // The day rewards: weekday 1 … 7 with its alternatives, weekdays in the order they first appear.
    std::vector<std::pair<int, std::vector<Reward>>> candidates;
    // Localisation keys of the labels of Monday … Saturday and of the final day; empty when missing.
    std::vector<std::string> labels;
};

// One link of table 54: (config table, row, values).
struct Link {
    int table = 0;
    int row = 0;
    std::vector<int> values;
};
// The table from the links of its rows 0 and 1: short links, unknown weekdays, a second chest at the same days and
// candidates past the tenth are logged and left out.
Table TableOf(const std::vector<Link>& newcomer, const std::vector<Link>& normal);
// Reads the packaged table (links and labels); a missing table logs and gives an empty one.
Table ReadTable();

// Fixes this week's reward of each weekday: a single candidate is the reward (a stale pick of it is dropped);
// several keep the stored pick (pick + weekday × 10) or take `draw(count)` and store it in place of an invalid
// one. True when `picks` changed and must be saved.
bool ResolveWeek(const Table& table, std::vector<int>& picks, std::map<int, Reward>& week,
                 const std::function<int(int)>& draw);

// 1 Monday … 7 Sunday of a local day of the week (0 Sunday … 6 Saturday).
constexpr int WeekdayOf(int dayOfWeek) {
    return dayOfWeek == 0 ? kSunday : dayOfWeek;
}
constexpr bool IsSigned(int bits, int weekday) {
    return weekday >= 1 && weekday <= kSunday && (bits >> (weekday - 1) & 1) != 0;
}
// Where a chest of `days` sits on the bar.
constexpr float ChestX(int days) {
    return static_cast<float>(days * 55 - 195);
}
// The days from `signedDays` to the next chest; past the last one, to day 100.
int DaysToNextChest(const Chests& chests, int signedDays);
// The Sunday gold with the three gold-shop rows: the third row's gold plus ceil((idle rate + 1) × count).
int SundayGold(int thirdRowGold, float idleRate, int tableCount);

}  // namespace game::signin
