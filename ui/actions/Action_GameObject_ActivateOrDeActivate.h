/*
 * Declares an action that sets or flips the object's active state.
 */
#pragma once

#include "ui/actions/ActionKind.h"

namespace game {

class Action_GameObject_ActivateOrDeActivate : public ActionKind<Action_GameObject_ActivateOrDeActivate> {
public:
    bool activate = true;
    // When true, activate is ignored and the current state is inverted.
    bool reverseSet = false;
    static std::string GetActionTypeName() { return "GameObject/激活与解除激活"; }
    engine::TweenHandle GetAndLinkTween(engine::GameObject* obj, engine::Sequence* parentSequence) override;
    static void Reflect(engine::TypeBuilder<Action_GameObject_ActivateOrDeActivate>& t);
};

}  // namespace game
