#pragma once

#include "platform/engine/Transform.h"
#include "platform/graph/ActionTask.h"
#include "platform/graph/BBParameter.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

#include <string>

namespace game {

// What the move and turn actions share: a tween of the graph owner's transform after a delay, tagged
// with the owner (freezing a group pauses it), that ends the task at once or, with `waitFinish`, when
// it completes, sending `finishEvent` then.
class TransformTweenAction : public engine::ActionTask<engine::Transform> {
public:
    static constexpr const char* kCategory = "*Velk/Transform";

    engine::Space space = engine::Space::World;
    engine::BBParameter<bool> mRelativeMove_;
    engine::BBParameter<float> duration;
    engine::Ease ease = engine::Ease::Linear;
    engine::BBParameter<float> delay;
    engine::BBParameter<bool> waitFinish;
    engine::BBParameter<std::string> finishEvent;

    std::string category() const override { return kCategory; }

    static void Reflect(engine::TypeBuilder<TransformTweenAction>& t);

protected:
    explicit TransformTweenAction(float defaultDuration) : duration(defaultDuration) {}

    void OnExecute() override;
    // Starts the tween on the agent (never null here); an empty handle ends the task at once.
    virtual engine::Tween StartTween(engine::Transform* target) = 0;
};

// The move actions: the common settings and whole-number snapping.
class TransformMoveAction : public TransformTweenAction {
public:
    engine::BBParameter<bool> snapping;

    static void Reflect(engine::TypeBuilder<TransformMoveAction>& t);

protected:
    TransformMoveAction() : TransformTweenAction(0.0167f) {}
};

}  // namespace game
