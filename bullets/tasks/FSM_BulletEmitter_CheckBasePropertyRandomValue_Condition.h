/*
 * Plugs the random range of the chosen property into the comparison kept by
 * BulletEmitterPropertyCheck: the base class holds the settings, and the overrides here supply the
 * number to compare and the subject of the text.
 */
#pragma once

#include "bullets/tasks/BulletEmitterPropertyCheck.h"

namespace game {

// Compares the random range of one firing value of the emitter.
class FSM_BulletEmitter_CheckBasePropertyRandomValue_Condition : public BulletEmitterPropertyCheck {
public:
    std::string name() const override { return "判断发射器随机属性值"; }
    static void Reflect(engine::TypeBuilder<FSM_BulletEmitter_CheckBasePropertyRandomValue_Condition>& t) {
        t.Base<BulletEmitterPropertyCheck>();
    }

protected:
    float Read(const BulletEmitterAsset* running) const override {
        return BulletEmitterPropertyAccess::RandomValue(running, mChangeProperty_);
    }
    std::string InfoSubject() const override {
        return "[" + getBulletEmitterPropertyName(mChangeProperty_) + "随机值]";
    }
};

}  // namespace game
