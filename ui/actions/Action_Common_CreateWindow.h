/*
 * Declares an action that carries a layer name and a window name, and joins the ActionKind family
 * through its static type name and Reflect.
 */
#pragma once

#include "ui/actions/ActionKind.h"

#include <string>

namespace game {

class Action_Common_CreateWindow : public ActionKind<Action_Common_CreateWindow> {
public:
    std::string layerName_;
    std::string windowName_;
    static std::string GetActionTypeName() { return "UI相关/创建窗体行为"; }
    engine::TweenHandle GetAndLinkTween(engine::GameObject* obj, engine::Sequence* parentSequence) override;
    static void Reflect(engine::TypeBuilder<Action_Common_CreateWindow>& t);
};

}  // namespace game
