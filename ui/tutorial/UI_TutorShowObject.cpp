/*
 * Plays the enter and exit actions of objects that tutorial steps show. The static calls fan out
 * over the components found under a root; a component keeps its enter tween so that the exit can
 * stop it.
 */
#include "ui/tutorial/UI_TutorShowObject.h"

#include "platform/engine/GameObject.h"

namespace game {

void UI_TutorShowObject::RunEnterAction() {
    if (EnterAction_.getActionCount() > 0) EnterTween_ = EnterAction_.Run(gameObject(), nullptr);
}

void UI_TutorShowObject::RunOutAction() {
    // Stopped first, so that the enter tween and the exit action do not drive the object at once.
    if (EnterTween_) EnterTween_.Kill(false);
    if (OutAction_.getActionCount() > 0) OutAction_.Run(gameObject(), nullptr);
}

void UI_TutorShowObject::RunEnterActions(engine::GameObject* root) {
    if (root)
        for (auto* shown : root->GetComponentsInChildren<UI_TutorShowObject>()) shown->RunEnterAction();
}

void UI_TutorShowObject::RunOutActions(engine::GameObject* root) {
    if (root)
        for (auto* shown : root->GetComponentsInChildren<UI_TutorShowObject>()) shown->RunOutAction();
}

void UI_TutorShowObject::Reflect(engine::TypeBuilder<UI_TutorShowObject>& t) {
    t.Field("EnterAction_", &UI_TutorShowObject::EnterAction_);
    t.Field("OutAction_", &UI_TutorShowObject::OutAction_);
}

ENGINE_REGISTER_TYPE(UI_TutorShowObject);

}  // namespace game
