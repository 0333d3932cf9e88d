#pragma once

#include "bullets/BulletEmitterGroup.h"
#include "platform/graph/ActionTask.h"
#include "platform/graph/BBParameter.h"

#include <string>

namespace game {

// Switches the AI machine of the enemy whose emitter group runs the graph on or off; a machine switched off
// keeps its counters and delays and goes on from there when switched on again.
class FSM_AIMachineSwitch : public engine::ActionTask<BulletEmitterGroup> {
public:
    engine::BBParameter<bool> mEnable_;

    std::string info() const override;
    static void Reflect(engine::TypeBuilder<FSM_AIMachineSwitch>& t);

protected:
    void OnExecute() override;
};

}  // namespace game
