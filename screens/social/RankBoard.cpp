/*
 * Decides which board an activity uses and where the player's own entry stands in it. CheckData
 * first looks for an entry with the player's uuid, keeps it or takes it out, and leaves the
 * placing to Merge. Both change the caller's list in place and expect it sorted best first.
 */
#include "screens/social/RankBoard.h"

#include <fmt/format.h>

#include <algorithm>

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
            // These five activities share list 3 and keep the default type; 5 and 6 keep their own
            // id as the index and change the type.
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
    // A zero score means no result to rank, so the list stays untouched.
    if (own.mScore_ == 0) return 0;
    for (std::size_t p = 0; p < list.size(); ++p) {
        const RankingShowData& e = list[p];
        // A higher score goes first, and on equal scores the smaller time. A full tie places the
        // own entry behind the one already there. Own score 80 against 90 and 70 is inserted at
        // position 1, rank 2.
        if (e.mScore_ < own.mScore_ || (e.mScore_ == own.mScore_ && e.mTime_ > own.mTime_)) {
            list.insert(list.begin() + static_cast<std::ptrdiff_t>(p), own);
            return static_cast<int>(p) + 1;
        }
    }
    // The limit applies only to appending: with 98 entries the own one becomes rank 99, with 99 it
    // is not placed. A better score is still inserted into a full list, which then grows by one.
    if (list.size() >= kAppendBelow) return 0;
    list.push_back(own);
    return static_cast<int>(list.size());
}

RankBoard::Merged RankBoard::CheckData(std::vector<RankingShowData>& list, const RankingShowData& own,
                                       bool compareMonthCard, bool& isHaveSelfRank) {
    Merged m;
    std::int64_t heldScore = 0;
    std::uint64_t heldTime = 0;
    const auto found =
        std::find_if(list.begin(), list.end(), [&own](const RankingShowData& e) { return e.mUuid_ == own.mUuid_; });
    if (found != list.end()) {
        isHaveSelfRank = true;
        const bool sameCard = found->mIconIndex_ == own.mIconIndex_ && found->mVipIndex_ == own.mVipIndex_ &&
                              found->mNameStr_ == own.mNameStr_ && found->mCountryCode_ == own.mCountryCode_ &&
                              (!compareMonthCard || found->mMonthCardIndex_ == own.mMonthCardIndex_);
        const bool sameBest = found->mScore_ == own.mScore_ && found->mTime_ == own.mTime_;
        // A local score of 0 has nothing to offer against the listed entry, so that entry stays
        // even when the card differs.
        if (own.mScore_ == 0 || (sameCard && sameBest)) {
            m.outcome = Merged::kListed;
            m.rank = static_cast<int>(found - list.begin()) + 1;
            m.score = found->mScore_;
            m.time = found->mTime_;
            return m;
        }
        // Saved before the erase, which invalidates `found`.
        heldScore = found->mScore_;
        heldTime = found->mTime_;
        list.erase(found);
        isHaveSelfRank = false;
    } else if (isHaveSelfRank) {
        // The caller's flag says the own rank is already settled though the list has no such
        // entry; the outcome stays kStopped and nothing is inserted.
        return m;
    }
    if (own.mScore_ == 0) return m;
    RankingShowData entry = own;
    // A changed card must not lower the score: local 50 against a listed 80 is placed with the new
    // card and 80.
    if (entry.mScore_ < heldScore) {
        entry.mScore_ = heldScore;
    } else if (entry.mScore_ == heldScore && entry.mTime_ < heldTime) {
        entry.mTime_ = heldTime;
    }
    m.score = entry.mScore_;
    m.time = entry.mTime_;
    m.rank = Merge(list, entry);
    m.outcome = m.rank > 0 ? Merged::kPlaced : Merged::kNotPlaced;
    return m;
}

// Whole days are dropped: 90061 seconds leave 3661, which reads "01:01:01".
std::string RankBoard::TimeOfDay(std::uint64_t seconds) {
    const std::uint64_t inDay = seconds % 86400;
    return fmt::format("{:02}:{:02}:{:02}", inDay / 3600, inDay / 60 % 60, inDay % 60);
}

}  // namespace game
