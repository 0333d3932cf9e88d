#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeRegistry.h"

namespace game {

class AttackerAndAttackable;
class NormalBullet;

// On a bullet template: the bullet absorbs hits from other bullets and lasers by burning its own lifetime.
class BulletResistProperty : public engine::Behaviour {
public:
    BulletResistProperty() { SkipFrameCalls(); }

    // Lifetime -= attack / 60; at 0 or below (also for an unlimited bullet, whose lifetime is 0) the bullet dies
    // by collision, otherwise the contact is taken back from its hit count.
    virtual void DoResistLogic(NormalBullet* nb, AttackerAndAttackable* target);

    static void Reflect(engine::TypeBuilder<BulletResistProperty>&) {}
};

}  // namespace game
