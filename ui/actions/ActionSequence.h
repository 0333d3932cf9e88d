#pragma once

#include "platform/tween/TweenNode.h"
#include "ui/actions/ActionBase.h"

#include <memory>
#include <vector>

namespace game {

// An ordered list of actions played as one tween sequence; may nest.
class ActionSequence : public ActionBase {
public:
    bool ignoreTimeScale_ = true;  // clock of a played root only
    int loopTime_ = 1;
    engine::LoopType loopType_ = engine::LoopType::Restart;
    std::vector<std::unique_ptr<ActionBase>> tweenList_;

    // Builds the tree on `obj`, appends `LastAppendTween` after it, and starts it on the root's clock.
    engine::Sequence Run(engine::GameObject* obj, const engine::TweenHandle* LastAppendTween) override;
    engine::TweenHandle GetAndLinkTween(engine::GameObject* obj, engine::Sequence* parentSequence) override;
    bool IsApplyToCreate(engine::GameObject* obj) const override;
    std::string ActionTypeName() const override { return GetActionTypeName(); }

    int getActionCount() const { return static_cast<int>(tweenList_.size()); }
    bool showLoopType() const { return loopTime_ != 1; }

    static std::unique_ptr<ActionBase> Create() { return std::make_unique<ActionSequence>(); }
    static std::string GetActionTypeName() { return "序列行为"; }
    static void Reflect(engine::TypeBuilder<ActionSequence>& t);

private:
    engine::Sequence Build(engine::GameObject* obj, engine::Sequence* parent);
};

}  // namespace game
