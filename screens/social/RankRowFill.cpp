/*
 * Gives the rows the player's social sign-in name, or null without a game manager, sign-in record
 * or login.
 */
#include "screens/social/RankRowFill.h"

#include "protocol/Plane.pb.h"

namespace game::rank_rows {

const std::string* SocialSignInName(GameManager* gm) {
    if (!gm || !gm->mFbInformation_ || !gm->mFbInformation_->islogin()) return nullptr;
    return &gm->mFbInformation_->fbname();
}

}  // namespace game::rank_rows
