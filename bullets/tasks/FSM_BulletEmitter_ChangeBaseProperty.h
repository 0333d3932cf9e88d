#pragma once

#include "bullets/tasks/BulletEmitterPropertyChange.h"

namespace game {

// Changes one firing value of the emitter; an absolute emit angle is given in the editor's frame, 90
// degrees off the emitter's.
class FSM_BulletEmitter_ChangeBaseProperty : public BulletEmitterPropertyChange {
public:
    std::string name() const override { return "改变发射器属性"; }
    static void Reflect(engine::TypeBuilder<FSM_BulletEmitter_ChangeBaseProperty>& t) {
        t.Base<BulletEmitterPropertyChange>();
    }

protected:
    float AbsoluteAngleShift() const override { return 90; }
};

}  // namespace game
