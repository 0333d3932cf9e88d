/*
 * Binds a condition task to a BulletEmitterGroup agent and gives the conditions derived from it
 * one shared category, leaving the check itself, its name and its text to them.
 */
#pragma once

#include "bullets/BulletEmitterGroup.h"
#include "platform/graph/BBParameter.h"
#include "platform/graph/ConditionTask.h"
#include "platform/graph/OperationTools.h"

namespace game {

// Base of the conditions on one BulletEmitterGroup.
class FSM_BulletEmitterGroupCondition_Base : public engine::ConditionTask<BulletEmitterGroup> {
public:
    std::string category() const override { return "*VELK/发射器组"; }
    static void Reflect(engine::TypeBuilder<FSM_BulletEmitterGroupCondition_Base>& t) {
        t.Base<engine::ConditionTask<BulletEmitterGroup>>();
    }
};

}  // namespace game
