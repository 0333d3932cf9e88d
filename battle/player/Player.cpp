#include "battle/player/Player.h"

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
const HonorRoadEventData* Player::GetHonorRoadEventDataByEventType(int /*type*/) const {
    return nullptr;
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
void Player::SetEmitterPause(bool /*pause*/) {}
void Player::RefreshPlayerData(bool /*isStart*/, bool /*resetHp*/) {}
void Player::ChangePlaneData(PlayerPlaneData& /*data*/) {}

void Player::Reflect(engine::TypeBuilder<Player>& t) {
    t.Base<BattleObject>();
    t.Field("mPlayerBaseAttackValue_", &Player::mPlayerBaseAttackValue_);
    ReflectControlAndDamage(t);
}

}  // namespace game

ENGINE_REGISTER_TYPE(game::Player)
