/*
 * Stores what the plane hands a wingman. Init overwrites the offset and both rates, whatever the
 * reflected fields held, and leaves mPause_ as it was.
 */
#include "battle/player/WingmanBase.h"

#include "battle/player/Player.h"

namespace game {

void WingmanBase::Init(Player* p, const engine::Vector3& o, float fr, float rr) {
    mPlayer_ = p;
    mPositionOffset_ = o;
    mFollowRate_ = fr;
    mRotateRate_ = rr;
}

void WingmanBase::Reflect(engine::TypeBuilder<WingmanBase>& t) {
    t.Field("mPositionOffset_", &WingmanBase::mPositionOffset_);
    t.Field("mFollowRate_", &WingmanBase::mFollowRate_);
    t.Field("mRotateRate_", &WingmanBase::mRotateRate_);
}

}  // namespace game

ENGINE_REGISTER_TYPE(game::WingmanBase)
