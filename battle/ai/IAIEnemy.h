#pragma once

#include "platform/tween/Tween.h"

namespace game {

// What the AI's units ask of the enemy that owns the machine: the enemy component implements it and is
// found on the machine's owner object (battle/enemies/Enemy.h). An enemy answers for what it lacks (one
// without an animator never plays an action; one without a promote field ignores its control).
class IAIEnemy {
public:
    virtual ~IAIEnemy() = default;

    virtual int AI_GetHp() const = 0;
    virtual int AI_GetMaxHp() const = 0;
    // The info component's kind (`mType`); -1 without info.
    virtual int AI_GetInfoType() const = 0;
    // Whether the enemy has an animator controller.
    virtual bool AI_HasAnimatorController() const = 0;
    virtual bool AI_IsAnimationPlayOver() const = 0;
    virtual void AI_PlayAnimation(int action) = 0;
    virtual void AI_PlayAnimation(int emitterIndex, int action) = 0;
    // Length of a link laser on the enemy or below it; false when it has none.
    virtual bool AI_SetLinkLaserLength(float length, float seconds) = 0;
    virtual void AI_SetIgnoreAttackTime(float seconds, bool disableColliders) = 0;
    virtual void AI_SetIgnoreAttackLogic(bool ignore, bool keepColliders) = 0;
    virtual void AI_DoDeadLogic() = 0;
    virtual void AI_SetCollidersEnable(bool enable) = 0;
    virtual void AI_SetPromoteFieldActive(bool active) = 0;
    // Where the enemy keeps the AI's current move and rotation (`mAI_Use_MoveSequence_`,
    // `mAI_Use_RotateSequence_`), so that a new one can stop the previous one; null: not kept.
    virtual engine::Sequence* AI_MoveSequence() = 0;
    virtual engine::Sequence* AI_RotateSequence() = 0;
};

}  // namespace game
