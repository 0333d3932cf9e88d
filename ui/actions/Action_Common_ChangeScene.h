/*
 * Describes a scene change as a step without duration, which is appended even when isParallel_ is
 * set.
 */
#pragma once

#include "ui/actions/ActionKind.h"

#include <string>

namespace game {

class Action_Common_ChangeScene : public ActionKind<Action_Common_ChangeScene> {
public:
    std::string scenePath_;
    static std::string GetActionTypeName() { return "场景跳转行为"; }
    engine::TweenHandle GetAndLinkTween(engine::GameObject* obj, engine::Sequence* parentSequence) override;
    static void Reflect(engine::TypeBuilder<Action_Common_ChangeScene>& t);
};

}  // namespace game
