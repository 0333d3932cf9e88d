#include "battle/player/Player.h"

#include "bullets/BulletEmitterGroup.h"
#include "bullets/BulletEmitterGroupAsset.h"
#include "controller/GameManager.h"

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
void Player::ChangePlaneData(PlayerPlaneData& /*data*/) {}

void Player::Reflect(engine::TypeBuilder<Player>& t) {
    t.Base<BattleObject>();
    t.Field("mPlayerBaseAttackValue_", &Player::mPlayerBaseAttackValue_);
    t.Field("mHpBar_", &Player::mHpBar_);
    ReflectControlAndDamage(t);
}

}  // namespace game

ENGINE_REGISTER_TYPE(game::Player)
