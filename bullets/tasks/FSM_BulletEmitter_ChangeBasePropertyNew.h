#pragma once

#include "bullets/tasks/BulletEmitterPropertyChange.h"

namespace game {

// Changes one firing value of the emitter, every value as given.
class FSM_BulletEmitter_ChangeBasePropertyNew : public BulletEmitterPropertyChange {
public:
    std::string name() const override { return "改变发射器属性(New)"; }
    static void Reflect(engine::TypeBuilder<FSM_BulletEmitter_ChangeBasePropertyNew>& t) {
        t.Base<BulletEmitterPropertyChange>();
    }
};

}  // namespace game
