#pragma once

#include "battle/ai/IAIEnemy.h"

namespace testsupport {

// An enemy with nothing the AI can use: no hit points, no info, no animator, no laser, no promote field, no
// kept sequences. Tests derive from it; the game's enemy is battle/enemies/Enemy.h.
class NeutralAIEnemy : public game::IAIEnemy {
public:
    int AI_GetHp() const override { return 0; }
    int AI_GetMaxHp() const override { return 0; }
    int AI_GetInfoType() const override { return -1; }
    bool AI_HasAnimatorController() const override { return false; }
    bool AI_IsAnimationPlayOver() const override { return false; }
    void AI_PlayAnimation(int) override {}
    void AI_PlayAnimation(int, int) override {}
    bool AI_SetLinkLaserLength(float, float) override { return false; }
    void AI_SetIgnoreAttackTime(float, bool) override {}
    void AI_SetIgnoreAttackLogic(bool, bool) override {}
    void AI_DoDeadLogic() override {}
    void AI_SetCollidersEnable(bool) override {}
    void AI_SetPromoteFieldActive(bool) override {}
    engine::Sequence* AI_MoveSequence() override { return nullptr; }
    engine::Sequence* AI_RotateSequence() override { return nullptr; }
};

}  // namespace testsupport
