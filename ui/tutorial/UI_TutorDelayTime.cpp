#include "ui/tutorial/UI_TutorDelayTime.h"

#include "platform/tween/Tweens.h"
#include "ui/tutorial/UI_TutorManager.h"

namespace game {

void UI_TutorDelayTime::OnBeginTutor(UI_TutorLayer* /*l*/) {
    timer_ = engine::Tweens::DelayedCall(DelayTime_, &UI_TutorManager::Advance);
}

void UI_TutorDelayTime::OnEndTutor(UI_TutorLayer* /*l*/) {
    if (timer_) timer_.Kill(false);
}

std::unique_ptr<UI_TutorAtomBaseData> UI_TutorDelayTime::Clone() const {
    auto copy = std::make_unique<UI_TutorDelayTime>();
    copy->DelayTime_ = DelayTime_;
    return copy;
}

void UI_TutorDelayTime::Reflect(engine::TypeBuilder<UI_TutorDelayTime>& t) {
    t.Field("DelayTime_", &UI_TutorDelayTime::DelayTime_);
}

GAME_REGISTER_TUTOR_STEP(UI_TutorDelayTime);

}  // namespace game
