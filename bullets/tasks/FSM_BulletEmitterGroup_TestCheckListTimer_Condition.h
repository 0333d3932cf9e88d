#pragma once

#include "bullets/tasks/FSM_BulletEmitterGroupCondition_Base.h"
#include "bullets/tasks/TaskFieldAttributes.h"

namespace game {

// Whether one extra frame counter equals a value; the check creates the counters up to its index.
class FSM_BulletEmitterGroup_TestCheckListTimer_Condition : public FSM_BulletEmitterGroupCondition_Base {
public:
    int mCheckIndex_ = -1;
    int mCheckTime_ = 0;

    std::string name() const override { return "检测判定时间(List<int>)-废弃"; }
    std::string info() const override;
    static void Reflect(engine::TypeBuilder<FSM_BulletEmitterGroup_TestCheckListTimer_Condition>& t) {
        using C = FSM_BulletEmitterGroup_TestCheckListTimer_Condition;
        t.Base<FSM_BulletEmitterGroupCondition_Base>();
        t.Field("mCheckIndex_", &C::mCheckIndex_).With(Label("目标索引:"));
        t.Field("mCheckTime_", &C::mCheckTime_).With(Label("目标时间:"));
    }

protected:
    bool OnCheck() override;
};

}  // namespace game
