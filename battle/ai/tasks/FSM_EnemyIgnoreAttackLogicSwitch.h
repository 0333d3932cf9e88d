#pragma once

#include "bullets/BulletEmitterGroup.h"
#include "platform/graph/ActionTask.h"
#include "platform/graph/BBParameter.h"

#include <string>

namespace game {

// Switches the invincibility of the enemy whose emitter group runs the graph: while on it ignores hits and its
// colliders are off.
class FSM_EnemyIgnoreAttackLogicSwitch : public engine::ActionTask<BulletEmitterGroup> {
public:
    engine::BBParameter<bool> mEnable_;

    std::string info() const override;
    static void Reflect(engine::TypeBuilder<FSM_EnemyIgnoreAttackLogicSwitch>& t);

protected:
    void OnExecute() override;
};

}  // namespace game
