#include "battle/BattleObject.h"

namespace game {

BattleObject::BattleObject() = default;
BattleObject::~BattleObject() = default;

void BattleObject::SetDead(bool dead) {
    AttackerAndAttackable::SetDead(dead);
}
void BattleObject::BufEffectFromCreator(AttackerAndAttackable* data) {
    AttackerAndAttackable::BufEffectFromCreator(data);
}
void BattleObject::AddBufEffectorByType(std::int32_t type, const BufEffector& be) {
    AttackerAndAttackable::AddBufEffectorByType(type, be);
}
void BattleObject::RemoveBufEffectorByType(std::int32_t type) {
    AttackerAndAttackable::RemoveBufEffectorByType(type);
}
void BattleObject::DoBeAttackLogic(AttackerAndAttackable* data) {
    AttackerAndAttackable::DoBeAttackLogic(data);
}
void BattleObject::Awake() {}
void BattleObject::SetIgnoreAttackLogic(bool ignore, bool) {
    mIgnoreAttackLogic_ = ignore;
}
void BattleObject::DoCheckHpLogic() {}
void BattleObject::DoBufLogic(float) {}
void BattleObject::ShowHpReduceText(int) {}
void BattleObject::ShowCirtHpReduceText(int) {}
void BattleObject::ShowDodgeText(const std::string&) {}
void BattleObject::ShowOneHitKillText(const std::string*) {}
void BattleObject::SetIgnoreAttackTime(float t, bool) {
    mIgnoreAttackTimer_ = t;
}
void BattleObject::DoIgnoreAttackTimerLogic(float) {}
void BattleObject::UpdateAICollectBeAttackData(int) {}
void BattleObject::AddBuffEffectorFx(int) {}
void BattleObject::AddBuffEffectorHitFx(int, engine::Transform*) {}
void BattleObject::InitFXPos() {}
void BattleObject::SetAllCollidersEnabled(bool) {}
const std::string& BattleObject::BufFxName(int) {
    static const std::string none;
    return none;
}
void BattleObject::RaiseOnDead() {}
void BattleObject::ReturnAllBufFx() {}

void BattleObject::Reflect(engine::TypeBuilder<BattleObject>& t) {
    t.Base<AttackerAndAttackable>();
    t.Field("mIsCanOneKill_", &BattleObject::mIsCanOneKill_);
    t.Field("mDelayCallOnDeadTime_", &BattleObject::mDelayCallOnDeadTime_);
}

}  // namespace game

ENGINE_REGISTER_TYPE(game::BattleObject)
