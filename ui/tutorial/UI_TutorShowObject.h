#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/tween/Tween.h"
#include "ui/actions/ActionSequence.h"

#include <memory>

namespace game {

// On objects that tutorial steps show (fingers, tip bubbles), with their own actions.
class UI_TutorShowObject : public engine::Behaviour {
public:
    ActionSequence EnterAction_;
    ActionSequence OutAction_;
    engine::Tween EnterTween_;

    void RunEnterAction();
    // Stops the enter action where it is, then plays the exit one.
    void RunOutAction();
    // Every shown object in `root`: itself and its active descendants.
    static void RunEnterActions(engine::GameObject* root);
    static void RunOutActions(engine::GameObject* root);

    static void Reflect(engine::TypeBuilder<UI_TutorShowObject>& t);
};

}  // namespace game
