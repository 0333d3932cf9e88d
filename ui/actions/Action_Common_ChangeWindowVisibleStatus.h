/*
 * Describes a step that sets a window's visibility to isActive.
 */
#pragma once

#include "ui/actions/ActionKind.h"

#include <string>

namespace game {

class Action_Common_ChangeWindowVisibleStatus : public ActionKind<Action_Common_ChangeWindowVisibleStatus> {
public:
    bool isActive = false;
    // When true, the window around the object comes first and the two names serve only if there is
    // none.
    bool isCurrentWindow = false;
    std::string layerName_;
    std::string windowName_;
    static std::string GetActionTypeName() { return "UI相关/隐藏(显示)窗体"; }
    engine::TweenHandle GetAndLinkTween(engine::GameObject* obj, engine::Sequence* parentSequence) override;
    static void Reflect(engine::TypeBuilder<Action_Common_ChangeWindowVisibleStatus>& t);
};

}  // namespace game
