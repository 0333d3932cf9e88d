/*
 * Puts one rotating attacker on the fighter: the buff type selects a prototype, the model host
 * supplies it, and the copy is given the skill's attack factor and effect. No field is written
 * until the prototype is found, so an early exit leaves the record as it was.
 */
#include "model/records/RotateAttackData.h"

#include "model/GameRunningData.h"
#include "model/IModelHost.h"
#include "model/items/StageSkill.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"

#include <exception>

namespace game {

namespace {

constexpr const char* kPrototypes[] = {"RotateAttacker_Fire", "RotateAttacker_Ice", "RotateAttacker_Electric",
                                       "RotateAttacker_Poison"};

}  // namespace

const char* RotateAttackData::PrototypeName(int type) {
    // Types count from 1 and the array from 0: type 2 reads entry 1, the ice attacker, while 0 or
    // 5 gives null.
    return type >= 1 && type <= 4 ? kPrototypes[type - 1] : nullptr;
}

void RotateAttackData::Init(int type, engine::Transform* root, StageSkill& skill) {
    const char* name = PrototypeName(type);
    IModelHost* host = IModelHost::Get();
    engine::GameObject* proto = name && host ? host->GetProtoTypeObject(name) : nullptr;
    if (!proto) return;
    engine::GameObject* copy = engine::Object::Instantiate(proto, root);
    mCurTrans_ = copy->transform();
    mCurTrans_->SetLocalPosition(engine::Vector3::zero());
    mRotateAttacker_ = engine::Ref<IRotateAttacker>(copy->GetComponent<IRotateAttacker>());
    // A failed effect lookup must not cost the fighter the attacker, so it falls back to a default
    // effect that carries only the type.
    try {
        mAdditiveBufCreator_ = GameRunningData::CreateBufCreatorFrom(type, skill);
    } catch (const std::exception& e) {
        engine::Log::Warningf("RotateAttackData: stage skill table 15 row {} has no effect row of table 8 ({})",
                              skill.mDataIndex_, e.what());
        mAdditiveBufCreator_ = BufCreator{};
        mAdditiveBufCreator_.mType_ = type;
    }
    IRotateAttacker* attacker = mRotateAttacker_.get();
    if (!attacker) {
        engine::Log::Warningf("RotateAttackData: prototype \"{}\" carries no rotating attacker", name);
        return;
    }
    // Percent to factor: a skill value of 25 is passed as 0.25.
    attacker->SetAttackChangeValue(static_cast<float>(skill.mValue_()) * 0.01f);
    attacker->SetBufCreatorByType(mAdditiveBufCreator_);
}

}  // namespace game
