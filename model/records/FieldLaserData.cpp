/*
 * Sets up one element of the laser ring: the buff type picks the emitter prototype, and the stage
 * skill supplies effect, attack and radius. The overload with a skill type looks up the held skill
 * and passes it to the other, which does the work. Without a prototype or a skill, only the rate
 * is reset.
 */
#include "model/records/FieldLaserData.h"

#include "model/GameRunningData.h"
#include "model/IModelHost.h"
#include "model/items/StageSkill.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"

#include <exception>

namespace game {

namespace {

constexpr const char* kPrototypes[] = {"FieldLaser_Fire", "FieldLaser_Ice", "FieldLaser_Electric", "FieldLaser_Poison"};

}  // namespace

const char* FieldLaserData::PrototypeName(int type) {
    // Buff types count from 1 and the array from 0, so type 1 gives entry 0.
    return type >= 1 && type <= 4 ? kPrototypes[type - 1] : nullptr;
}

void FieldLaserData::Init(int type, engine::Transform* root, StageSkillType skillType, int playeratk) {
    GameRunningData* rd = IModelHost::Model();
    const auto skill = rd ? rd->GetGettedStageSkillByType(skillType) : nullptr;
    Init(type, root, skill.get(), playeratk);
}

void FieldLaserData::Init(int type, engine::Transform* root, const StageSkill* skill, int playeratk) {
    mRate_ = 1;
    const char* name = PrototypeName(type);
    IModelHost* host = IModelHost::Get();
    engine::GameObject* proto = name && host ? host->GetProtoTypeObject(name) : nullptr;
    // No copy without a skill to set it up: it would stand unused in the scene.
    if (!proto || !skill) return;
    try {
        mAdditiveBufCreator_ = GameRunningData::CreateBufCreatorFrom(type, *skill);
    } catch (const std::exception& e) {
        engine::Log::Warningf("FieldLaserData: stage skill table 15 row {} has no effect row of table 8 ({})",
                              skill->mDataIndex_, e.what());
        // The fallback keeps the type alone; the attack value is still set below.
        mAdditiveBufCreator_ = BufCreator{};
        mAdditiveBufCreator_.mType_ = type;
    }
    engine::GameObject* copy = engine::Object::Instantiate(proto, root);
    mCurTrans_ = copy->transform();
    mCurTrans_->SetLocalPosition(engine::Vector3::zero());
    mAtkRate_ = static_cast<float>(skill->mLinkedValue2_) * 0.001f;
    // The skill's value is in thousandths: 200 player attack with 1500 gives 300.
    mAdditiveBufCreator_.mAttackValue_ =
        static_cast<float>(playeratk) * static_cast<float>(skill->mLinkedValue1_) * 0.001f;
    // A linked radius of 1000 becomes 3.6.
    mRadius_ = static_cast<float>(skill->mLinkedEffectRadius_) * 0.0036f;
}

}  // namespace game
