#pragma once

#include "bullets/tasks/FSM_BulletEmitterGroupAction_Base.h"
#include "bullets/tasks/TaskFieldAttributes.h"

namespace game {

// Sets one of the group's extra frame counters; an index outside the list changes nothing.
class FSM_BulletEmitterGroup_ChangeListTimer_Action : public FSM_BulletEmitterGroupAction_Base {
public:
    int mCheckIndex_ = -1;
    int mDestTime_ = 0;

    std::string name() const override { return "改变判定时间(List<int>)-废弃"; }
    std::string info() const override;
    static void Reflect(engine::TypeBuilder<FSM_BulletEmitterGroup_ChangeListTimer_Action>& t) {
        using C = FSM_BulletEmitterGroup_ChangeListTimer_Action;
        t.Base<FSM_BulletEmitterGroupAction_Base>();
        t.Field("mCheckIndex_", &C::mCheckIndex_).With(Label("目标索引:"));
        t.Field("mDestTime_", &C::mDestTime_).With(Label("目标时间:"));
    }

protected:
    void OnExecute() override;
};

}  // namespace game
