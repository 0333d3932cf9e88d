/*
 * Holds the settings of a CanvasGroup fade and reports whether a given object can be faded.
 */
#pragma once

#include "ui/actions/ActionKind.h"

namespace game {

class Action_CanvasGroup_Fade : public ActionKind<Action_CanvasGroup_Fade> {
public:
    // Replaces the base answer of true, so GetDebugInfo turns red for an object without the
    // component.
    bool IsApplyToCreate(engine::GameObject* obj) const override;
    float opacity_ = 1;
    float duration_ = 1;
    bool relative_ = true;
    bool from_ = false;
    bool ignoreTimeScale_ = true;
    static std::string GetActionTypeName() { return "CanvasGroup/透明度"; }
    engine::TweenHandle GetAndLinkTween(engine::GameObject* obj, engine::Sequence* parentSequence) override;
    static void Reflect(engine::TypeBuilder<Action_CanvasGroup_Fade>& t);
};

}  // namespace game
