/*
 * Holds the settings of a scale tween, which are read each time the tween is built.
 */
#pragma once

#include "platform/engine/Vector3.h"
#include "ui/actions/ActionKind.h"

namespace game {

class ActionScale : public ActionKind<ActionScale> {
public:
    engine::Vector3 scale_ = engine::Vector3(1, 1, 1);
    float duration_ = 1;
    bool relative_ = true;
    // When set, Configure passes relative_ to From instead of SetRelative.
    bool from_ = false;
    bool ignoreTimeScale_ = true;
    static std::string GetActionTypeName() { return "Transform/缩放行为"; }
    engine::TweenHandle GetAndLinkTween(engine::GameObject* obj, engine::Sequence* parentSequence) override;
    static void Reflect(engine::TypeBuilder<ActionScale>& t);
};

}  // namespace game
