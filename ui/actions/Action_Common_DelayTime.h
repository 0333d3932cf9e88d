/*
 * Declares the waiting action; the length comes from the inherited delayTime_, and the flag here
 * picks the clock it runs on.
 */
#pragma once

#include "ui/actions/ActionKind.h"

namespace game {

class Action_Common_DelayTime : public ActionKind<Action_Common_DelayTime> {
public:
    bool ignoreTimeScale_ = true;
    static std::string GetActionTypeName() { return "延时行为"; }
    engine::TweenHandle GetAndLinkTween(engine::GameObject* obj, engine::Sequence* parentSequence) override;
    static void Reflect(engine::TypeBuilder<Action_Common_DelayTime>& t);
};

}  // namespace game
