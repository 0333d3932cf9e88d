/*
 * Waits by scheduling UI_TutorManager::Advance as a delayed call.
 */
#include "ui/tutorial/UI_TutorDelayTime.h"

#include "platform/tween/Tweens.h"
#include "ui/tutorial/UI_TutorManager.h"

namespace game {

void UI_TutorDelayTime::OnBeginTutor(UI_TutorLayer* /*l*/) {
    timer_ = engine::Tweens::DelayedCall(DelayTime_, &UI_TutorManager::Advance);
}

void UI_TutorDelayTime::OnEndTutor(UI_TutorLayer* /*l*/) {
    // After a forced end, a timer still pending would push the next tutorial on by one step.
    if (timer_) timer_.Kill(false);
}

void UI_TutorDelayTime::Reflect(engine::TypeBuilder<UI_TutorDelayTime>& t) {
    t.Field("DelayTime_", &UI_TutorDelayTime::DelayTime_);
}

ENGINE_REGISTER_RECORD(UI_TutorAtomBaseData, UI_TutorDelayTime)

}  // namespace game
