#pragma once

#include "model/battle/BufCreator.h"
#include "model/items/StageSkillType.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace game {

class StageSkill;

// One element of the fighter's field-laser ring: its emitter object under the ring's root, its reach, the effect
// its lasers inflict, the cycle timers the fighter drives, the rate and the attack rate.
class FieldLaserData {
public:
    engine::Ref<engine::Transform> mCurTrans_;
    float mRadius_ = 0;
    BufCreator mAdditiveBufCreator_;
    float mTimer_ = 0;
    float mDelayTime_ = 0;
    float mDelayTimer_ = 0;
    float mRate_ = 1;
    float mAtkRate_ = 0;
    bool mHadTarget_ = false;

    // For the held stage skill of `skillType`: the element's emitter ("FieldLaser_Fire" … "FieldLaser_Poison" for
    // buff types 1-4) under `root` at local zero, its effect, attack rate and radius. Another buff type or no held
    // skill makes no object; the rate is 1 in every case.
    void Init(int type, engine::Transform* root, StageSkillType skillType, int playeratk);
    void Init(int type, engine::Transform* root, const StageSkill* skill, int playeratk);
    void UpdateRate(float rate) { mRate_ = rate; }

    // The prototype name of a buff type's emitter, null for other types.
    static const char* PrototypeName(int type);
};

}  // namespace game
