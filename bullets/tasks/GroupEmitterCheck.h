#pragma once

#include "bullets/tasks/FSM_BulletEmitterGroupCondition_Base.h"
#include "bullets/tasks/TaskFieldAttributes.h"

namespace game {

// The two checks on a child emitter by index; false for a group without its asset.
class GroupEmitterCheck : public FSM_BulletEmitterGroupCondition_Base {
public:
    engine::BBParameter<int> mIndex_;

    static void Reflect(engine::TypeBuilder<GroupEmitterCheck>& t) {
        t.Base<FSM_BulletEmitterGroupCondition_Base>();
        t.Field("mIndex_", &GroupEmitterCheck::mIndex_).With(Label("发射器序号:"));
    }
};

// Whether the group's asset has an emitter at the index.
class FSM_BulletEmitterGroup_CheckBulletEmitterExist_Condition : public GroupEmitterCheck {
public:
    std::string name() const override { return "判断发射器是否存在"; }
    std::string info() const override;
    static void Reflect(engine::TypeBuilder<FSM_BulletEmitterGroup_CheckBulletEmitterExist_Condition>& t) {
        t.Base<GroupEmitterCheck>();
    }

protected:
    bool OnCheck() override;
};

// Whether the child emitter at the index is switched on; false while the emitters are not built yet.
class FSM_BulletEmitterGroup_CheckBulletEmitterActived_Condition : public GroupEmitterCheck {
public:
    std::string name() const override { return "判断发射器是否激活"; }
    std::string info() const override;
    static void Reflect(engine::TypeBuilder<FSM_BulletEmitterGroup_CheckBulletEmitterActived_Condition>& t) {
        t.Base<GroupEmitterCheck>();
    }

protected:
    bool OnCheck() override;
};

}  // namespace game
