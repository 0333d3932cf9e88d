/*
 * Holds one leaderboard entry with both regional marks side by side, so the choice between them is
 * made on reading and not when the row is built.
 */
#pragma once

#include <cstdint>
#include <string>

namespace game {

// One leaderboard row.
class RankingShowData {
public:
    int mIconIndex_ = 0;
    std::int64_t mScore_ = 0;
    std::string mNameStr_;
    std::string mCountryCode_;
    std::string mUuid_;
    int mVipIndex_ = 0;
    std::uint64_t mTime_ = 0;
    int mMonthCardIndex_ = 0;

    RankingShowData() = default;
    // The strings are taken by value and moved in, so a caller passing temporaries pays for no
    // extra copy.
    RankingShowData(int iconIndex, std::int64_t score, std::string name, std::string country, std::string uuid,
                    int vipIndex, std::uint64_t time, int monthCardIndex)
        : mIconIndex_(iconIndex),
          mScore_(score),
          mNameStr_(std::move(name)),
          mCountryCode_(std::move(country)),
          mUuid_(std::move(uuid)),
          mVipIndex_(vipIndex),
          mTime_(time),
          mMonthCardIndex_(monthCardIndex) {}

    // Replaces the score alone; mTime_ keeps its value.
    void ResetScore(std::int64_t score) { mScore_ = score; }
    // The month-card mark in the regional build, the VIP mark otherwise.
    int mExclusiveIndex() const;
};

}  // namespace game
