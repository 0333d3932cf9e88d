#pragma once

#include "bullets/tasks/FSM_BulletEmitterGroupAction_Base.h"
#include "bullets/tasks/TaskFieldAttributes.h"

namespace game {

// Switches one child emitter on or off, resetting it when asked; an index outside the list changes nothing.
class FSM_BulletEmitterGroup_SwitchBulletEmitter_Action : public FSM_BulletEmitterGroupAction_Base {
public:
    engine::BBParameter<bool> mActive_;
    engine::BBParameter<bool> mResetEmitter_;
    engine::BBParameter<int> mIndex_;

    std::string name() const override { return "激活或关闭指定序号发射器"; }
    std::string info() const override;
    static void Reflect(engine::TypeBuilder<FSM_BulletEmitterGroup_SwitchBulletEmitter_Action>& t) {
        using C = FSM_BulletEmitterGroup_SwitchBulletEmitter_Action;
        t.Base<FSM_BulletEmitterGroupAction_Base>();
        t.Field("mActive_", &C::mActive_).With(Label("是否激活:"));
        t.Field("mResetEmitter_", &C::mResetEmitter_).With(Label("是否重置发射器"));
        t.Field("mIndex_", &C::mIndex_).With(Label("发射器序号:"));
    }

protected:
    void OnExecute() override;
};

}  // namespace game
