/*
 * Declares an action that addresses a window by name.
 */
#pragma once

#include "ui/actions/ActionKind.h"

#include <string>

namespace game {

class Action_Common_NotifyWindowRunOutAction : public ActionKind<Action_Common_NotifyWindowRunOutAction> {
public:
    // Optional: when empty, the window is looked for by windowName_ alone, with no layer passed to
    // the manager.
    std::string layerName_;
    std::string windowName_;
    static std::string GetActionTypeName() { return "UI相关/通知窗体离场行为"; }
    engine::TweenHandle GetAndLinkTween(engine::GameObject* obj, engine::Sequence* parentSequence) override;
    static void Reflect(engine::TypeBuilder<Action_Common_NotifyWindowRunOutAction>& t);
};

}  // namespace game
