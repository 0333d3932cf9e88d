#pragma once

#include "ui/actions/ActionKind.h"

namespace game {

class Action_GameObject_Destory : public ActionKind<Action_GameObject_Destory> {
public:
    engine::Ref<engine::GameObject> WillDestoryGameObject_;

    static constexpr const char* kTypeName = "Action_GameObject_Destory";
    static std::string GetActionTypeName() { return "GameObject/销毁"; }
    engine::TweenHandle GetAndLinkTween(engine::GameObject* obj, engine::Sequence* parentSequence) override;
    std::unique_ptr<ActionBase> Clone() const override;
    static void Reflect(engine::TypeBuilder<Action_GameObject_Destory>& t);
};

}  // namespace game
