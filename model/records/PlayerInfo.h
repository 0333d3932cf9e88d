#pragma once

#include "model/items/ItemEnums.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace game {

class BaseEquipmentData;
enum class TalentType : std::int32_t;

// The profile card of a player, as the profile window, the rankings and the chat show it; built on demand.
class PlayerInfo {
public:
    int mHighestRankScore_ = 0;
    int mIconIndex_ = 0;
    int mLevel_ = 0;
    std::string mNameStr_;
    std::string mCountryCode_;
    int mVipIndex_ = 0;
    int mStage_ = 0;
    int mWave_ = 0;
    std::int64_t mGameTime_ = 0;
    int mKillCount_ = 0;
    std::map<EquipGoodPos, std::shared_ptr<BaseEquipmentData>> mEquipedEquipmentDic_;
    std::map<TalentType, int> mTalentLvDic_;
    // Per plane: (owned, level).
    std::map<int, std::pair<bool, int>> mPlaneDataDic_;
    int mCurPlaneIndex_ = 0;
    int mSexIndex_ = 0;
    std::string mSignStr_;
    int mMonthCardIndex_ = 0;

    PlayerInfo(int iconIndex, int level, std::string name, std::string country, std::string sign);
    // Sets the rest of the card and empties its three dictionaries for the builder to fill.
    void Init(int vipIndex, std::int64_t gameTime, int killCount, int curPlaneIndex, int stage, int wave, int sexIndex,
              int monthCardIndex);
    // The badge: the month-card mark in the China region, else the VIP mark.
    int mExclusiveIndex() const;
};

}  // namespace game
