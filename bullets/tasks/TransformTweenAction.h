#pragma once

#include "platform/engine/Transform.h"
#include "platform/graph/ActionTask.h"
#include "platform/graph/BBParameter.h"
#include "platform/graph/NameAttribute.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

#include <string>
#include <type_traits>

namespace game {

// What the move and turn actions share: a tween of the graph owner's transform after a delay, tagged
// with the owner (freezing a group pauses it), that ends the task at once or, with `waitFinish`, when
// it completes, sending `finishEvent` then.
class TransformMoveAction;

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

    // The fields both kinds declare, with the labels of the kind (and the move's snapping after the duration).
    struct Labels {
        const char* space;
        const char* relative;
        const char* duration;
    };
    template <class T>
    static void CommonFields(engine::TypeBuilder<T>& t, const Labels& labels,
                             engine::BBParameter<bool> TransformMoveAction::*snapping = nullptr);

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

template <class T>
void TransformTweenAction::CommonFields(engine::TypeBuilder<T>& t, const Labels& labels,
                                        engine::BBParameter<bool> TransformMoveAction::*snapping) {
    using C = TransformTweenAction;
    t.Field("space", &C::space).With(engine::NameAttribute(labels.space));
    t.Field("mRelativeMove_", &C::mRelativeMove_).With(engine::NameAttribute(labels.relative));
    t.Field("duration", &C::duration).With(engine::NameAttribute(labels.duration));
    if constexpr (std::is_base_of_v<TransformMoveAction, T>)
        if (snapping) t.Field("snapping", snapping).With(engine::NameAttribute("粗精度计算:"));
    t.Field("ease", &C::ease).With(engine::NameAttribute("缓动类型:"));
    t.Field("delay", &C::delay).With(engine::NameAttribute("延时时间:"));
    t.Field("waitFinish", &C::waitFinish).With(engine::NameAttribute("等待行为结束:"));
    t.Field("finishEvent", &C::finishEvent).With(engine::NameAttribute("结束时调用事件名称:"));
}

}  // namespace game
