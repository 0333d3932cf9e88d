#pragma once

#include "ui/actions/ActionKind.h"

namespace game {

class Action_Common_RemoveOwnedWindow : public ActionKind<Action_Common_RemoveOwnedWindow> {
public:
    static constexpr const char* kTypeName = "Action_Common_RemoveOwnedWindow";
    static std::string GetActionTypeName() { return "UI相关/释放当前控件所在窗体行为"; }
    engine::TweenHandle GetAndLinkTween(engine::GameObject* obj, engine::Sequence* parentSequence) override;
    std::unique_ptr<ActionBase> Clone() const override;
    static void Reflect(engine::TypeBuilder<Action_Common_RemoveOwnedWindow>& t);
};

}  // namespace game
