#pragma once

#include "bullets/tasks/FSM_BulletEmitterAction_Base.h"

#include <cstdint>
#include <string>

namespace game {

// Plays an animation action of the enemy that carries the emitter running the graph; a trap enemy's link
// laser also stretches (action 4) or shrinks (action 7).
class FSM_BulletEmitter_ChangeAniplayerAction : public FSM_BulletEmitterAction_Base {
public:
    std::int32_t mValueInt_ = 0;

    std::string info() const override;
    static void Reflect(engine::TypeBuilder<FSM_BulletEmitter_ChangeAniplayerAction>& t);

protected:
    void OnExecute() override;
};

}  // namespace game
