/*
 * A graph condition that sets a group's float timer against a parameter with a selectable
 * comparison, passing a tolerance along, and changes nothing on the group.
 */
#pragma once

#include "bullets/tasks/FSM_BulletEmitterGroupCondition_Base.h"
#include "bullets/tasks/TaskFieldAttributes.h"

namespace game {

// Compares the group's seconds counter; equal-to within `mThreshold_`.
class FSM_BulletEmitterGroup_TestDeltaTimer_Condition : public FSM_BulletEmitterGroupCondition_Base {
public:
    engine::BBParameter<float> mCheckTime_;
    // Under the default EqualTo the result depends on mThreshold_ too, so the two are best changed
    // together; a frame step larger than the tolerance can carry the timer past the target unseen.
    engine::CompareMethod checkType = engine::CompareMethod::EqualTo;
    engine::BBParameter<float> mThreshold_;

    std::string name() const override { return "检测判定时间(DeltaTime)"; }
    std::string info() const override;
    static void Reflect(engine::TypeBuilder<FSM_BulletEmitterGroup_TestDeltaTimer_Condition>& t) {
        using C = FSM_BulletEmitterGroup_TestDeltaTimer_Condition;
        t.Base<FSM_BulletEmitterGroupCondition_Base>();
        t.Field("mCheckTime_", &C::mCheckTime_).With(Label("目标时间:"));
        t.Field("checkType", &C::checkType).With(Label("判定方式:"));
        t.Field("mThreshold_", &C::mThreshold_).With(Label("判定阈值:"));
    }

protected:
    bool OnCheck() override;
};

}  // namespace game
