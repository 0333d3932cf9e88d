/*
 * A graph action that, each time it executes, copies the current value of its parameter into the
 * float timer that FSM_BulletEmitterGroup_TestDeltaTimer_Condition compares, then ends at once,
 * whether or not there is a group.
 */
#pragma once

#include "bullets/tasks/FSM_BulletEmitterGroupAction_Base.h"
#include "bullets/tasks/TaskFieldAttributes.h"

namespace game {

// Sets the group's seconds counter.
class FSM_BulletEmitterGroup_ChangeDeltaTimer_Action : public FSM_BulletEmitterGroupAction_Base {
public:
    engine::BBParameter<float> mDestTime_;

    std::string name() const override { return "改变判定时间(DeltaTime)"; }
    std::string info() const override;
    static void Reflect(engine::TypeBuilder<FSM_BulletEmitterGroup_ChangeDeltaTimer_Action>& t) {
        t.Base<FSM_BulletEmitterGroupAction_Base>();
        t.Field("mDestTime_", &FSM_BulletEmitterGroup_ChangeDeltaTimer_Action::mDestTime_).With(Label("目标时间:"));
    }

protected:
    void OnExecute() override;
};

}  // namespace game
