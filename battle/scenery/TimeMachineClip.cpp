#include "battle/scenery/TimeMachineClip.h"

namespace game {

std::shared_ptr<engine::PlayableBehaviour> TimeMachineClip::CreatePlayable(engine::PlayableDirector&,
                                                                           engine::GameObject*) const {
    auto b = std::make_shared<TimeMachineBehaviour>(template_);
    b->action = action;
    b->markerLabel = markerLabel;
    b->markerToJumpTo = markerToJumpTo;
    b->timeToJumpTo = timeToJumpTo;
    b->mConditionVariableName_ = mConditionVariableName_;
    b->mConditionCheckType_ = mConditionCheckType_;
    b->mConditionCheckValue_ = mConditionCheckValue_;
    b->mTestBeConditionCheckValue_ = mTestBeConditionCheckValue_;
    b->clipExecuted = false;
    return b;
}

void TimeMachineClip::Reflect(engine::TypeBuilder<TimeMachineClip>& t) {
    using F = TimeMachineClip;
    t.Base<engine::PlayableAsset>();
    t.Field("action", &F::action);
    t.Field("markerLabel", &F::markerLabel);
    t.Field("markerToJumpTo", &F::markerToJumpTo);
    t.Field("timeToJumpTo", &F::timeToJumpTo);
    t.Field("mConditionVariableName_", &F::mConditionVariableName_);
    t.Field("mConditionCheckType_", &F::mConditionCheckType_);
    t.Field("mConditionCheckValue_", &F::mConditionCheckValue_);
    t.Field("mTestBeConditionCheckValue_", &F::mTestBeConditionCheckValue_);
}

}  // namespace game

ENGINE_REGISTER_RECORD(engine::PlayableAsset, game::TimeMachineClip)
