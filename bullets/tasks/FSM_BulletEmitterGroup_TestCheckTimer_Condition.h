/*
 * A graph condition that reads a group's int timer and sets it against a parameter with a
 * selectable comparison, changing nothing on the group.
 */
#pragma once

#include "bullets/tasks/FSM_BulletEmitterGroupCondition_Base.h"
#include "bullets/tasks/TaskFieldAttributes.h"

namespace game {

// Compares the group's frame counter.
class FSM_BulletEmitterGroup_TestCheckTimer_Condition : public FSM_BulletEmitterGroupCondition_Base {
public:
    engine::BBParameter<int> mCheckTime_;
    // EqualTo holds on the exact count alone: with a target of 30, both 29 and 31 fail.
    engine::CompareMethod checkType = engine::CompareMethod::EqualTo;

    std::string name() const override { return "检测判定时间(Int)"; }
    std::string info() const override;
    static void Reflect(engine::TypeBuilder<FSM_BulletEmitterGroup_TestCheckTimer_Condition>& t) {
        using C = FSM_BulletEmitterGroup_TestCheckTimer_Condition;
        t.Base<FSM_BulletEmitterGroupCondition_Base>();
        t.Field("mCheckTime_", &C::mCheckTime_).With(Label("目标时间:"));
        t.Field("checkType", &C::checkType).With(Label("判定方式:"));
    }

protected:
    bool OnCheck() override;
};

}  // namespace game
