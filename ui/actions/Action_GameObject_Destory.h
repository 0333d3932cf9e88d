/*
 * Declares an action that destroys the object set in its own field, with the inherited delayTime_
 * as the delay handed to Destroy.
 */
#pragma once

#include "ui/actions/ActionKind.h"

namespace game {

class Action_GameObject_Destory : public ActionKind<Action_GameObject_Destory> {
public:
    engine::Ref<engine::GameObject> WillDestoryGameObject_;
    static std::string GetActionTypeName() { return "GameObject/销毁"; }
    engine::TweenHandle GetAndLinkTween(engine::GameObject* obj, engine::Sequence* parentSequence) override;
    static void Reflect(engine::TypeBuilder<Action_GameObject_Destory>& t);
};

}  // namespace game
