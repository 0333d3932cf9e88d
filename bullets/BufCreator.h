/*
 * Holds the plain settings of one effect, which an emitter fills when it starts and
 * BufEffector::InitBy copies into a running effect.
 */
#pragma once

#include "platform/engine/TypeRegistry.h"

#include <cstdint>

namespace game {

// An elemental effect that an attacker's hits inflict.
struct BufCreator {
    std::int32_t mType_ = 0;
    // An emitter stores its attack value times mAttackChangeValue_ here: 50 with 0.2 gives 10.
    float mAttackValue_ = 0;
    float mAttackChangeValue_ = 0;
    float mEffectHoldTime_ = 0;
    float mEffectTriggerDamageInterval_ = 0;
    std::int32_t mExIndex_ = 0;

    static void Reflect(engine::TypeBuilder<BufCreator>& t) {
        t.Field("mType_", &BufCreator::mType_);
        t.Field("mAttackValue_", &BufCreator::mAttackValue_);
        t.Field("mAttackChangeValue_", &BufCreator::mAttackChangeValue_);
        t.Field("mEffectHoldTime_", &BufCreator::mEffectHoldTime_);
        t.Field("mEffectTriggerDamageInterval_", &BufCreator::mEffectTriggerDamageInterval_);
        t.Field("mExIndex_", &BufCreator::mExIndex_);
    }
};

}  // namespace game
