#pragma once

#include "model/battle/BufCreator.h"

namespace game {

// What a rotating attacker record sets on its attacker object (the battle's rotating attacker implements it):
// the attack change and the elemental effect it inflicts.
class IRotateAttacker {
public:
    virtual ~IRotateAttacker() = default;

    virtual void SetAttackChangeValue(float v) = 0;
    // Stores or replaces the creator of its type.
    virtual void SetBufCreatorByType(const BufCreator& bc) = 0;
};

}  // namespace game
