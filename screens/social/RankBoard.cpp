#include "screens/social/RankBoard.h"

#include <fmt/format.h>

namespace game {

namespace {

// Entries a list may hold before the own one is no longer appended.
constexpr std::size_t kAppendBelow = 99;

}  // namespace

RankBoard::Choice RankBoard::ChoiceOf(int activityId) {
    Choice c;
    c.rankIndex = activityId;
    switch (activityId) {
        case 3:
        case 4:
        case 7:
        case 9:
        case 10:
            c.rankIndex = 3;
            break;
        case 5:
            c.rankType = RT_WorldBoss;
            c.warZoneLabel = false;
            break;
        case 6:
            c.rankType = RT_BossRush;
            c.waves = true;
            break;
        default:
            break;
    }
    return c;
}

int RankBoard::Merge(std::vector<RankingShowData>& list, const RankingShowData& own) {
    if (own.mScore_ == 0) return 0;
    for (std::size_t p = 0; p < list.size(); ++p) {
        const RankingShowData& e = list[p];
        if (e.mScore_ < own.mScore_ || (e.mScore_ == own.mScore_ && e.mTime_ > own.mTime_)) {
            list.insert(list.begin() + static_cast<std::ptrdiff_t>(p), own);
            return static_cast<int>(p) + 1;
        }
    }
    if (list.size() >= kAppendBelow) return 0;
    list.push_back(own);
    return static_cast<int>(list.size());
}

std::string RankBoard::TimeOfDay(std::uint64_t seconds) {
    const std::uint64_t inDay = seconds % 86400;
    return fmt::format("{:02}:{:02}:{:02}", inDay / 3600, inDay / 60 % 60, inDay % 60);
}

}  // namespace game
