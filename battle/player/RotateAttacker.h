#pragma once

#include "bullets/AttackerAndAttackable.h"
#include "model/records/IRotateAttacker.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/physics/ITriggerHandler2D.h"

namespace game {

// An elemental body circling the fighter that hits every hittable body it touches with its own attack, crit
// and elemental effect (set by the fighter's refresh).
class RotateAttacker : public AttackerAndAttackable, public IRotateAttacker, public engine::ITriggerHandler2D {
public:
    void SetAttackChangeValue(float v) override { AttackerAndAttackable::SetAttackChangeValue(v); }
    void SetBufCreatorByType(const BufCreator& bc) override { AttackerAndAttackable::SetBufCreatorByType(bc); }

    void OnTriggerEnter2D(engine::Collider2D* other) override;

    static void Reflect(engine::TypeBuilder<RotateAttacker>& t);
};

}  // namespace game
