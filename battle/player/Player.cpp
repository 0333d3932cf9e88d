/*
 * Answers the simple IPlayer queries straight from the player's fields and lists the fields
 * exposed through reflection. The setters here only store their value, so calling one triggers no
 * stat refresh.
 */
#include "battle/player/Player.h"

#include "bullets/BulletEmitterGroup.h"
#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "platform/engine/GameObject.h"

namespace game {

Player::Player() = default;
Player::~Player() = default;

void Player::SetControlMode(ControlMode mode) {
    mControlMode_ = mode;
}
int Player::GetPlayerBaseAttackValue() const {
    return mPlayerBaseAttackValue_;
}
int Player::GetHp() const {
    return mHp();
}
int Player::GetMaxHp() const {
    return mMaxHp();
}
// The int is cast without a range check. The result is null when no event of that type is active,
// so callers must test it before reading.
const HonorRoadEventData* Player::GetHonorRoadEventDataByEventType(int type) const {
    return GetHonorRoadEvent(static_cast<HonorRoadEventType>(type));
}
bool Player::IsInitDone() const {
    return mInitDone_;
}
void Player::SetPlayerCanControl(bool canControl) {
    mIsPlayerCanControl_ = canControl;
}
void Player::SetIgnoreControlTimeScale(bool ignore) {
    mIgnoreControlTimeScale_ = ignore;
}

// The base registers its fields first, and the closing call adds the steering and hit values to
// the same builder, so one registration covers them together.
void Player::Reflect(engine::TypeBuilder<Player>& t) {
    t.Base<BattleObject>();
    t.Field("mPlayerBaseAttackValue_", &Player::mPlayerBaseAttackValue_);
    t.Field("mHpBar_", &Player::mHpBar_);
    t.Field("mLeftWingmanOffset_", &Player::mLeftWingmanOffset_);
    t.Field("mRightWingmanOffset_", &Player::mRightWingmanOffset_);
    t.Field("mWingmanFollowRate_", &Player::mWingmanFollowRate_);
    t.Field("mAddWingmanOffset_", &Player::mAddWingmanOffset_);
    t.Field("_ExPlanePosList", &Player::_ExPlanePosList);
    t.Field("mPosY_", &Player::mPosY_);
    t.Field("mMainFieldReloadTime_", &Player::mMainFieldReloadTime_);
    ReflectControlAndDamage(t);
}

}  // namespace game

ENGINE_REGISTER_TYPE(game::Player)
