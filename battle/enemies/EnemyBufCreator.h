#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeRegistry.h"

#include <cstdint>
#include <vector>

namespace game {

// Arms an enemy's emitters with an elemental effect at its start: the emitter (or group) it sits on, or, in
// its group form, chosen emitters of the group each with an effect of its own. The attack is read then, after
// the enemy has given its attack to its group.
class EnemyBufCreator : public engine::Behaviour {
public:
    struct BulletEmitterGroupBufCreatorData {
        std::int32_t mEmitterIndex_ = 0;
        std::int32_t mBufType_ = 0;
        float mEffectHoldTime_ = 0;
        float mAttackChangeValue_ = 0;
        float mEffectTriggerDamageInterval_ = 0;

        static void Reflect(engine::TypeBuilder<BulletEmitterGroupBufCreatorData>& t);
    };

    bool mUsedInBulletEmitterGroup_ = false;
    std::int32_t mBufType_ = 0;
    float mEffectHoldTime_ = 0;
    float mAttackChangeValue_ = 0;
    float mEffectTriggerDamageInterval_ = 0;
    std::vector<BulletEmitterGroupBufCreatorData> mBulletEmitterGroupBufCreatorDatas_;

    bool IsExistBulletEmitterGroupCom() const;

    static void Reflect(engine::TypeBuilder<EnemyBufCreator>& t);

protected:
    void Start() override;
};

}  // namespace game
