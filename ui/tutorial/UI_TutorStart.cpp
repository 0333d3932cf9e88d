/*
 * Shows the tutorial layer, fades its overlay to a set alpha and then moves on. The timer starts
 * only when the fade completes, so the step lasts the fade time plus the wait: 0.5 s plus 0 by
 * default.
 */
#include "ui/tutorial/UI_TutorStart.h"

#include "platform/engine/Material.h"
#include "platform/tween/Tweens.h"
#include "ui/tutorial/TutorOverlay.h"
#include "ui/tutorial/UI_TutorLayer.h"
#include "ui/tutorial/UI_TutorManager.h"

namespace game {

void UI_TutorStart::OnBeginTutor(UI_TutorLayer* l) {
    if (UI_TutorManager* m = UI_TutorManager::GetInstance()) m->ShowLayer(true);
    // With KeepStartAlpha_ the fade sets out from the alpha the overlay already has.
    if (!KeepStartAlpha_) TutorOverlay::SetAlpha(l, StartAlpha_);
    fade_ = TutorOverlay::FadeTo(l, EndAlpha_, FadeInTime_).OnComplete([this] {
        timer_ = engine::Tweens::DelayedCall(GoNextTutorTime_, &UI_TutorManager::Advance);
    });
}

// Nothing of this step may outlive it (a forced end included).
void UI_TutorStart::OnEndTutor(UI_TutorLayer* /*l*/) {
    // Either one may be live, depending on how far the step got.
    if (fade_) fade_.Kill(false);
    if (timer_) timer_.Kill(false);
}

void UI_TutorStart::Reflect(engine::TypeBuilder<UI_TutorStart>& t) {
    t.Field("FadeInTime_", &UI_TutorStart::FadeInTime_);
    t.Field("KeepStartAlpha_", &UI_TutorStart::KeepStartAlpha_);
    t.Field("StartAlpha_", &UI_TutorStart::StartAlpha_);
    t.Field("EndAlpha_", &UI_TutorStart::EndAlpha_);
    t.Field("GoNextTutorTime_", &UI_TutorStart::GoNextTutorTime_);
}

ENGINE_REGISTER_RECORD(UI_TutorAtomBaseData, UI_TutorStart)

}  // namespace game
