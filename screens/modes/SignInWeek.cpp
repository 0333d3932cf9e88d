/*
 * Turns the sign-in table into chests, day rewards and labels, and settles which reward each
 * weekday gives. ReadTable fetches the links of two rows and lets TableOf sort and check them, so
 * bad data is logged and dropped before anyone uses it. ResolveWeek then works on that result and
 * on the saved picks, relying on every candidate list being non-empty and at most ten long.
 */
#include "screens/modes/SignInWeek.h"

#include "model/items/BaseItemData.h"
#include "model/items/TableLinks.h"
#include "platform/engine/Log.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace game::signin {

namespace {

constexpr int kNewcomerRow = 0;
constexpr int kNormalRow = 1;
constexpr int kLabelColumns = 7;
// Past the last chest the tip counts toward this many days.
constexpr int kNoChestDays = 100;

// Claim bits are one int's; signed days stop at 7.
constexpr std::size_t kMaxChests = 31;

// A rejected chest takes no position, so the claim bits of later chests move down. Chests at 3, 3
// and 5 days leave two, and the one at 5 days gets bit 1.
void AddChest(Chests& chests, int days, const Reward& reward) {
    if (days > kMaxSignedDays || chests.size() >= kMaxChests) {
        engine::Log::Warningf("[SignIn] a chest at {} days (chest {}) can never open; left out", days, chests.size());
        return;
    }
    const bool taken = std::any_of(chests.begin(), chests.end(), [days](const auto& c) { return c.first == days; });
    if (taken) {
        engine::Log::Warningf("[SignIn] two chests at {} days; the second is left out", days);
        return;
    }
    chests.emplace_back(days, reward);
}

// The links of one row as (reward, weekday, days); a link short of three values is logged and skipped.
template <class F>
void ForEachSignLink(const std::vector<Link>& links, int row, F&& f) {
    for (std::size_t i = 0; i < links.size(); ++i) {
        const Link& l = links[i];
        if (l.values.size() < 3) {
            engine::Log::Warningf("[SignIn] table 54 row {} link {}: fewer than three values; skipped", row, i);
            continue;
        }
        // The values are count, weekday, days: {50, 3, 0} is a reward of 50 for weekday 3, while
        // {50, 0, 5} is a chest at 5 signed days.
        f(Reward{l.table, l.row, l.values[0]}, l.values[1], l.values[2]);
    }
}

std::vector<Link> LinksOf(const VornGameData& tables, int row) {
    std::vector<Link> links;
    ForEachLink(tables, VornGameDataId::GD_TYPE_DailyLogin, row, [&](int table, int item, const std::vector<int>& v) {
        links.push_back({table, item, v});
    });
    return links;
}

}  // namespace

Table TableOf(const std::vector<Link>& newcomer, const std::vector<Link>& normal) {
    Table out;
    out.labels.resize(kLabelColumns);
    // The newcomer row supplies chests only; its links without days are passed over silently.
    ForEachSignLink(newcomer, kNewcomerRow, [&](const Reward& r, int, int days) {
        if (days > 0) AddChest(out.newcomer, days, r);
    });
    ForEachSignLink(normal, kNormalRow, [&](const Reward& r, int weekday, int days) {
        // Positive days make the link a chest whatever its weekday says, so this test must come
        // before the weekday check.
        if (days > 0) return AddChest(out.normal, days, r);
        if (weekday < 1 || weekday > kSunday) {
            engine::Log::Warningf("[SignIn] table 54: a day reward for weekday {}; skipped", weekday);
            return;
        }
        auto group = std::find_if(out.candidates.begin(), out.candidates.end(),
                                  [weekday](const auto& g) { return g.first == weekday; });
        // A group is created only when a reward is about to go into it, so no weekday ever has an
        // empty list; ResolveWeek's clamp to count - 1 depends on that.
        if (group == out.candidates.end())
            group = out.candidates.emplace(out.candidates.end(), weekday, std::vector<Reward>{});
        if (static_cast<int>(group->second.size()) >= kMaxCandidates) {
            engine::Log::Warningf("[SignIn] table 54: weekday {} has more than {} candidates; the rest is ignored",
                                  weekday, kMaxCandidates);
            return;
        }
        group->second.push_back(r);
    });
    return out;
}

Table ReadTable() {
    const VornGameData tables = BaseItemData::GetVornData();
    // An exception at any point, even while reading the labels, discards what was read so far and
    // gives the empty table, which still has its seven blank labels.
    try {
        const int rows = tables.GetGameDataCount(VornGameDataId::GD_TYPE_DailyLogin);
        if (rows <= kNormalRow) {
            engine::Log::Warningf("[SignIn] table 54 has {} rows; the sign-in needs rows 0 and 1", rows);
            return TableOf({}, {});
        }
        Table out = TableOf(LinksOf(tables, kNewcomerRow), LinksOf(tables, kNormalRow));
        const GameDataContainer& container = ContainerOf(tables);
        const int table = Num(VornGameDataId::GD_TYPE_DailyLogin);
        for (int c = 0; c < kLabelColumns; ++c)
            out.labels[static_cast<std::size_t>(c)] = container.GetGameDataString(table, kNormalRow, c);
        return out;
    } catch (const std::exception& e) {
        engine::Log::Warningf("[SignIn] table 54 cannot be read: {}", e.what());
    }
    return TableOf({}, {});
}

bool ResolveWeek(const Table& table, std::vector<int>& picks, std::map<int, Reward>& week,
                 const std::function<int(int)>& draw) {
    bool changed = false;
    week.clear();
    for (const auto& [weekday, options] : table.candidates) {
        // A stored pick packs both numbers: 34 is weekday 3, candidate 4.
        const auto stored = std::find_if(picks.begin(), picks.end(), [d = weekday](int v) { return v / 10 == d; });
        if (options.size() == 1) {
            week[weekday] = options.front();
            if (stored != picks.end()) {
                picks.erase(stored);
                changed = true;
            }
            continue;
        }
        const int count = static_cast<int>(options.size());
        int pick = stored != picks.end() ? *stored % 10 : -1;
        // The pick is -1 when nothing is stored, and too large when the list has shrunk. With
        // three candidates a stored 34 is invalid; if draw gives 1, it is replaced by 31. The
        // clamp keeps a draw outside the range from indexing past the list.
        if (pick < 0 || pick >= count) {
            pick = std::clamp(draw(count), 0, count - 1);
            const int value = pick + weekday * 10;
            if (stored != picks.end())
                *stored = value;
            else
                picks.push_back(value);
            changed = true;
        }
        week[weekday] = options[static_cast<std::size_t>(pick)];
    }
    return changed;
}

// The list need not be sorted, and a chest at exactly signedDays counts as reached. With chests at
// 3, 5 and 7 days, 3 signed days give 5 - 3 = 2, and 7 signed days give 100 - 7 = 93.
int DaysToNextChest(const Chests& chests, int signedDays) {
    int next = kNoChestDays;
    for (const auto& [days, reward] : chests)
        if (days > signedDays && days < next) next = days;
    return next - signedDays;
}

// Only the idle part is rounded up: 1000, 0.25 and 50 give 1000 + ceil(62.5) = 1063.
int SundayGold(int thirdRowGold, float idleRate, int tableCount) {
    return thirdRowGold + static_cast<int>(std::ceil((static_cast<double>(idleRate) + 1.0) * tableCount));
}

}  // namespace game::signin
