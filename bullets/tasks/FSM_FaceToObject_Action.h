#pragma once

#include "bullets/tasks/TargetSearchAction.h"

namespace game {

// Turns the owner one step toward the target its search picks, or toward a set angle when none is found.
class FSM_FaceToObject_Action : public TargetSearchAction {
public:
    float mFaceChangeRate_ = 0;
    float mAngleOffset_ = 0;
    bool mGoAngleWhenNoTarget_ = false;
    float mAngleWhenNoTarget_ = 0;

    std::string name() const override { return "朝向对象"; }
    static void Reflect(engine::TypeBuilder<FSM_FaceToObject_Action>& t);

protected:
    void OnExecute() override;
    // The 2D no-target turn.
    void TurnWhenNoTarget(engine::Transform* t) const;
    // The 3D path, shared with the Ex task (which keeps nothing in 3D).
    void Face3D(engine::Transform* t) const;
};

}  // namespace game
