#pragma once

#include "bullets/BulletEmitterGroup.h"
#include "platform/graph/ActionTask.h"
#include "platform/graph/BBParameter.h"

namespace game {

// Base of the actions on one BulletEmitterGroup: its timers, its travel and its child emitters' switches.
class FSM_BulletEmitterGroupAction_Base : public engine::ActionTask<BulletEmitterGroup> {
public:
    static constexpr const char* kCategory = "*VELK/发射器组";
    // Seconds per frame of the frame counts the tasks take.
    static constexpr float kFrameSeconds = 0.016f;

    std::string category() const override { return kCategory; }
    static void Reflect(engine::TypeBuilder<FSM_BulletEmitterGroupAction_Base>& t) {
        t.Base<engine::ActionTask<BulletEmitterGroup>>();
    }
};

}  // namespace game
