#pragma once

#include "model/battle/BufCreator.h"
#include "model/records/IRotateAttacker.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace game {

class StageSkill;

// One rotating attacker of the fighter: its object under the attackers' root and the effect it inflicts.
class RotateAttackData {
public:
    engine::Ref<IRotateAttacker> mRotateAttacker_;
    engine::Ref<engine::Transform> mCurTrans_;
    BufCreator mAdditiveBufCreator_;

    // A copy of the element's prototype ("RotateAttacker_Fire" … "RotateAttacker_Poison" for buff types 1-4)
    // under `root` at local zero, with attack change = the skill's value / 100 and the skill's effect. Another
    // buff type does nothing; a prototype without a rotating attacker keeps the object and sets nothing.
    void Init(int type, engine::Transform* root, StageSkill& skill);

    static const char* PrototypeName(int type);
};

}  // namespace game
