/*
 * A graph action that writes the random flag of one chosen property on the running emitter data,
 * either from a parameter or as the opposite of the present flag.
 */
#pragma once

#include "bullets/tasks/FSM_BulletEmitterAction_Base.h"
#include "platform/graph/BBParameter.h"

namespace game {

// Sets, or inverts, whether one firing value of the emitter is randomised.
class FSM_BulletEmitter_ChangeBasePropertyUseRandom : public FSM_BulletEmitterAction_Base {
public:
    BulletEmitterProperty mChangeProperty_ = BulletEmitterProperty::eLiveTime_;
    engine::BBParameter<bool> mUseInvertRandom_;
    engine::BBParameter<bool> mUseRandom_;

    std::string name() const override { return "改变发射器属性是否添加随机性"; }
    std::string info() const override;
    // True while the given parameter is false; Reflect names it as the show condition of
    // mUseRandom_.
    static bool checkFunc(const engine::BBParameter<bool>& parameter) { return !parameter.value(); }

    static void Reflect(engine::TypeBuilder<FSM_BulletEmitter_ChangeBasePropertyUseRandom>& t);

protected:
    void OnExecute() override;
};

}  // namespace game
