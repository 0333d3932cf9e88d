#pragma once

#include "platform/tween/Tween.h"

namespace game {

// What the AI's units ask of the enemy that owns the machine: the enemy component implements it and is
// found on the machine's owner object. Every operation has a neutral body, so an enemy offers what it has
// (an enemy without an animator never plays an action; one without a promote field ignores its control).
class IAIEnemy {
public:
    virtual ~IAIEnemy() = default;

    virtual int AI_GetHp() const { return 0; }
    virtual int AI_GetMaxHp() const { return 0; }
    // The info component's kind (`mType`); -1 without info.
    virtual int AI_GetInfoType() const { return -1; }
    // Whether the enemy has an animator controller.
    virtual bool AI_HasAnimatorController() const { return false; }
    virtual bool AI_IsAnimationPlayOver() const { return false; }
    virtual void AI_PlayAnimation(int /*action*/) {}
    virtual void AI_PlayAnimation(int /*emitterIndex*/, int /*action*/) {}
    // Length of a link laser on the enemy or below it; false when it has none.
    virtual bool AI_SetLinkLaserLength(float /*length*/, float /*seconds*/) { return false; }
    virtual void AI_SetIgnoreAttackTime(float /*seconds*/, bool /*disableColliders*/) {}
    virtual void AI_SetIgnoreAttackLogic(bool /*ignore*/, bool /*keepColliders*/) {}
    virtual void AI_DoDeadLogic() {}
    virtual void AI_SetCollidersEnable(bool /*enable*/) {}
    virtual void AI_SetPromoteFieldActive(bool /*active*/) {}
    // Where the enemy keeps the AI's current move and rotation (`mAI_Use_MoveSequence_`,
    // `mAI_Use_RotateSequence_`), so that a new one can stop the previous one; null: not kept.
    virtual engine::Sequence* AI_MoveSequence() { return nullptr; }
    virtual engine::Sequence* AI_RotateSequence() { return nullptr; }
};

}  // namespace game
