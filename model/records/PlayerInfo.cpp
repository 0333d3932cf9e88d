/*
 * Fills a profile card in two steps: the constructor takes the identity, Init the progress
 * figures. Init also empties the dictionaries, so they must be filled after it. Neither step sets
 * mHighestRankScore_, which stays 0 until the builder writes it.
 */
#include "model/records/PlayerInfo.h"

#include "model/GameRunState.h"

namespace game {

PlayerInfo::PlayerInfo(int iconIndex, int level, std::string name, std::string country, std::string sign)
    : mIconIndex_(iconIndex),
      mLevel_(level),
      mNameStr_(std::move(name)),
      mCountryCode_(std::move(country)),
      mSignStr_(std::move(sign)) {}

void PlayerInfo::Init(int vipIndex, std::int64_t gameTime, int killCount, int curPlaneIndex, int stage, int wave,
                      int sexIndex, int monthCardIndex) {
    mVipIndex_ = vipIndex;
    mGameTime_ = gameTime;
    mKillCount_ = killCount;
    mCurPlaneIndex_ = curPlaneIndex;
    mStage_ = stage;
    mWave_ = wave;
    mSexIndex_ = sexIndex;
    mMonthCardIndex_ = monthCardIndex;
    mEquipedEquipmentDic_.clear();
    mTalentLvDic_.clear();
    mPlaneDataDic_.clear();
}

int PlayerInfo::mExclusiveIndex() const {
    return GameRunState::IsChina() ? mMonthCardIndex_ : mVipIndex_;
}

}  // namespace game
