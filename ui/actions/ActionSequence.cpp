/*
 * Turns a list of child actions into one tween sequence, recursing when a child is itself a
 * sequence. Both entry points go through Build: Run passes no parent and then sets clock,
 * auto-kill and link on the root, while GetAndLinkTween passes the enclosing sequence so the
 * result can be placed inside it.
 */
#include "ui/actions/ActionSequence.h"

#include "platform/tween/Tweens.h"

#include <algorithm>

namespace game {

engine::Sequence ActionSequence::Build(engine::GameObject* obj, engine::Sequence* parent) {
    if (!obj) return {};
    // An empty list still gives Run a valid sequence, 0.1 long, to append to.
    if (tweenList_.empty()) {
        engine::Sequence empty = engine::Tweens::Sequence();
        empty.AppendInterval(0.1f);
        return empty;
    }
    engine::Sequence s = engine::Tweens::Sequence();
    if (loopTime_ != 1) s.SetLoops(loopTime_, loopType_);
    for (auto& child : tweenList_)
        if (child) child->GetAndLinkTween(obj, &s);
    // A root returns here, so its own ease, delay and parallel placement have no effect.
    if (!parent) return s;
    s.SetEase(easeType_).SetDelay(delayTime_);
    Place(*parent, s);
    return s;
}

engine::TweenHandle ActionSequence::GetAndLinkTween(engine::GameObject* obj, engine::Sequence* parentSequence) {
    return Build(obj, parentSequence);
}

engine::Sequence ActionSequence::Run(engine::GameObject* obj, const engine::TweenHandle* LastAppendTween) {
    engine::Sequence root = Build(obj, nullptr);
    if (!root) return {};
    if (LastAppendTween && *LastAppendTween) root.Append(*LastAppendTween);
    root.SetUpdate(ignoreTimeScale_).SetAutoKill(true).SetLink(obj);
    return root;
}

bool ActionSequence::IsApplyToCreate(engine::GameObject* obj) const {
    // Null children are skipped, as in Build, and an empty list passes.
    return std::all_of(tweenList_.begin(), tweenList_.end(),
                       [&](const auto& child) { return !child || child->IsApplyToCreate(obj); });
}

void ActionSequence::Reflect(engine::TypeBuilder<ActionSequence>& t) {
    ReflectBase(t);
    t.Field("ignoreTimeScale_", &ActionSequence::ignoreTimeScale_, engine::OnClone::KeepDefault);
    t.Field("loopTime_", &ActionSequence::loopTime_);
    t.Field("loopType_", &ActionSequence::loopType_);
    t.Field("tweenList_", &ActionSequence::tweenList_);  // children of any kind, each with its "$type"
}

ENGINE_REGISTER_RECORD(ActionBase, ActionSequence)

}  // namespace game
