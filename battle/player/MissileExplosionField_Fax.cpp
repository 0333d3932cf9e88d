/*
 * Scales the explosion field once, when it wakes, so a bonus that changes later does not resize
 * it.
 */
#include "battle/player/MissileExplosionField_Fax.h"

#include "battle/BattleServices.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/items/ItemEnums.h"
#include "platform/engine/Transform.h"

namespace game {

void MissileExplosionField_Fax::Reflect(engine::TypeBuilder<MissileExplosionField_Fax>& t) {
    t.Field("OriginScale", &MissileExplosionField_Fax::OriginScale);
}

void MissileExplosionField_Fax::Awake() {
    GameManager* gm = LiveGameManager();
    GameRunningData* rd = gm ? gm->GetRunningData() : nullptr;
    // Without a game manager or running data the bonus is 0 and the field keeps `OriginScale`.
    const float r = rd ? static_cast<float>(rd->GetSkillAdditionVal(StageSkillType::eAddEmitterGroupMissileExplode,
                                                                    ExtraSkillType::eExtra_SkillEffectRange))
                       : 0.0f;
    // The bonus is a percentage: 1.5 with a bonus of 20 gives 1.8 on each axis.
    transform()->SetLocalScale(engine::Vector3::one() * (OriginScale * (1 + r / 100)));
}

}  // namespace game

ENGINE_REGISTER_TYPE(game::MissileExplosionField_Fax)
