/*
 * Declares an action with no settings of its own: the window to remove follows from the object it
 * is linked for.
 */
#pragma once

#include "ui/actions/ActionKind.h"

namespace game {

class Action_Common_RemoveOwnedWindow : public ActionKind<Action_Common_RemoveOwnedWindow> {
public:
    static std::string GetActionTypeName() { return "UI相关/释放当前控件所在窗体行为"; }
    engine::TweenHandle GetAndLinkTween(engine::GameObject* obj, engine::Sequence* parentSequence) override;
    static void Reflect(engine::TypeBuilder<Action_Common_RemoveOwnedWindow>& t);
};

}  // namespace game
