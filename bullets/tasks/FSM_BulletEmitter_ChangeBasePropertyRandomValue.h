#pragma once

#include "bullets/tasks/BulletEmitterPropertyChange.h"

namespace game {

// Changes the random range of one firing value of the emitter.
class FSM_BulletEmitter_ChangeBasePropertyRandomValue : public BulletEmitterPropertyChange {
public:
    std::string name() const override { return "改变发射器属性随机值"; }
    static void Reflect(engine::TypeBuilder<FSM_BulletEmitter_ChangeBasePropertyRandomValue>& t) {
        t.Base<BulletEmitterPropertyChange>();
    }

protected:
    bool ChangesRandomRange() const override { return true; }
    std::string InfoSubject() const override {
        return "[" + getBulletEmitterPropertyName(mChangeProperty_) + "随机值]";
    }
};

}  // namespace game
