/*
 * Merges the player's local best score into a received ranking list and finds the player's place
 * in it. One pass keeps at most one row of the player and drops the others, collecting the best
 * score on the way; an insertion follows when no row was kept. The insertion relies on the list
 * being sorted from high to low.
 */
#include "screens/modes/EndlessRanking.h"

#include <algorithm>

namespace game {

namespace {

constexpr int kUnlisted = 1000;
constexpr std::size_t kAppendUpTo = 98;

bool SameShow(const RankingShowData& a, const RankingShowData& b) {
    return a.mIconIndex_ == b.mIconIndex_ && a.mVipIndex_ == b.mVipIndex_ && a.mNameStr_ == b.mNameStr_ &&
           a.mCountryCode_ == b.mCountryCode_;
}

}  // namespace

int CheckData(std::vector<RankingShowData>& mRankData_, const RankingShowData& player, int& bestScore) {
    // An endless score (waves and seconds) is a whole number of the int range.
    const auto score = [](const RankingShowData& row) { return static_cast<int>(row.mScore_); };
    int mPlayerRankIndex = kUnlisted;
    bool listed = false;
    for (std::size_t i = 0; i < mRankData_.size();) {
        RankingShowData& row = mRankData_[i];
        if (row.mUuid_ != player.mUuid_ || listed) {
            // A second row of the player, after one was kept, goes too.
            if (row.mUuid_ == player.mUuid_) {
                bestScore = std::max(bestScore, score(row));
                mRankData_.erase(mRankData_.begin() + static_cast<std::ptrdiff_t>(i));
                // The next row has slid into position `i`, so the index must not advance after an
                // erase. A kept row's index stays valid, as later erases happen behind it.
                continue;
            }
            ++i;
            continue;
        }
        if (SameShow(row, player) && row.mScore_ == bestScore) {
            mPlayerRankIndex = static_cast<int>(i);
            listed = true;
            ++i;
        } else if (bestScore == 0) {
            bestScore = score(row);
            mPlayerRankIndex = static_cast<int>(i);
            listed = true;
            ++i;
        } else {
            // With best 120, a listed 150 raises the best to 150, while a listed 100 leaves it.
            // Either row goes and is rebuilt below with the player's current look.
            bestScore = std::max(bestScore, score(row));
            mRankData_.erase(mRankData_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    if (bestScore != 0 && !listed) {
        RankingShowData own = player;
        own.mScore_ = bestScore;
        // The strict comparison puts the player behind equal scores: best 70 in 90, 70, 50 goes
        // before 50, at index 2.
        const auto lower = std::find_if(mRankData_.begin(), mRankData_.end(),
                                        [&](const RankingShowData& r) { return r.mScore_ < bestScore; });
        if (lower != mRankData_.end()) {
            mPlayerRankIndex = static_cast<int>(lower - mRankData_.begin());
            mRankData_.insert(lower, own);
        } else if (mRankData_.size() <= kAppendUpTo) {
            mPlayerRankIndex = static_cast<int>(mRankData_.size());
            mRankData_.push_back(own);
        }
    }
    return mPlayerRankIndex;
}

}  // namespace game
