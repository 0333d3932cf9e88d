#pragma once

#include "bullets/tasks/BulletEmitterPropertyCheck.h"

namespace game {

// Compares one firing value of the emitter; the bullet start speed is not among those it reads (0).
class FSM_BulletEmitter_CheckBaseProperty_Condition : public BulletEmitterPropertyCheck {
public:
    std::string name() const override { return "判断发射器属性"; }
    static void Reflect(engine::TypeBuilder<FSM_BulletEmitter_CheckBaseProperty_Condition>& t) {
        t.Base<BulletEmitterPropertyCheck>();
    }

protected:
    float Read(const BulletEmitterAsset* running) const override {
        return mChangeProperty_ == BulletEmitterProperty::eNormalBulletStartSpeed_
                   ? 0.0f
                   : BulletEmitterPropertyAccess::Value(running, mChangeProperty_);
    }
};

}  // namespace game
