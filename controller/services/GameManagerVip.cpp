/*
 * Derives the membership grade from two medal tags: a 1 in either is silver, anything above 1 is
 * VVip, and none needs both at 0, which is also how a missing model reads.
 */
#include "controller/GameManager.h"
#include "model/GameRunningData.h"

namespace game {

int GameManager::MedalTag(bool isNew) const {
    if (!mRunningData_) return 0;
    return isNew ? mRunningData_->mMedalGotTagNew_ : mRunningData_->mMedalGotTag_;
}

// Tags of 1 and 2 satisfy both this and IsVVip, so the order in which callers ask matters.
bool GameManager::IsSilverVip() const {
    return MedalTag(false) == 1 || MedalTag(true) == 1;
}

bool GameManager::IsVVip() const {
    return MedalTag(false) > 1 || MedalTag(true) > 1;
}

bool GameManager::IsNoVip() const {
    return MedalTag(false) == 0 && MedalTag(true) == 0;
}

}  // namespace game
