#pragma once

#include "bullets/BufCreator.h"

#include <cstdint>

namespace game {

// The same effect running on a target; its timer counts the seconds it has run.
struct BufEffector {
    std::int32_t mType_ = 0;
    float mTimer_ = 0;
    float mAttackValue_ = 0;
    float mAttackChangeValue_ = 0;
    float mEffectHoldTime_ = 0;
    float mEffectTriggerDamageInterval_ = 0;
    std::int32_t mExIndex_ = 0;

    void InitBy(const BufCreator& bc) {
        mType_ = bc.mType_;
        mTimer_ = 0;
        mAttackValue_ = bc.mAttackValue_;
        mAttackChangeValue_ = bc.mAttackChangeValue_;
        mEffectHoldTime_ = bc.mEffectHoldTime_;
        mEffectTriggerDamageInterval_ = bc.mEffectTriggerDamageInterval_;
        mExIndex_ = bc.mExIndex_;
    }
};

}  // namespace game
