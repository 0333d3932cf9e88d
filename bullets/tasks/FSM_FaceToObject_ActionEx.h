#pragma once

#include "bullets/tasks/FSM_FaceToObject_Action.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/physics/Collider2D.h"

namespace game {

// As FSM_FaceToObject_Action, but in 2D it keeps its target from run to run (unless told to change it always)
// and snaps to it while it stays shown, active and with its collider enabled.
class FSM_FaceToObject_ActionEx : public FSM_FaceToObject_Action {
public:
    bool mChangeTargetAlways_ = true;
    engine::Ref<engine::GameObject> mPreTarget_;
    engine::Ref<engine::Collider2D> mCollider2D_;

    std::string name() const override { return "朝向对象Ex"; }
    static void Reflect(engine::TypeBuilder<FSM_FaceToObject_ActionEx>& t);

protected:
    void OnExecute() override;
};

}  // namespace game
