#include "ui/tutorial/UI_TutorEnd.h"

#include "platform/engine/Material.h"
#include "platform/tween/Tweens.h"
#include "ui/tutorial/TutorOverlay.h"
#include "ui/tutorial/UI_TutorLayer.h"
#include "ui/tutorial/UI_TutorManager.h"

namespace game {

void UI_TutorEnd::OnBeginTutor(UI_TutorLayer* l) {
    fade_ = TutorOverlay::FadeTo(l, EndAlpha_, FadeInTime_).OnComplete([] {
        UI_TutorManager* m = UI_TutorManager::GetInstance();
        if (!m) return;
        m->ShowLayer(false);
        m->FinishTutor();
    });
}

// Reached only by a forced end: the fade must not end the next tutorial.
void UI_TutorEnd::OnEndTutor(UI_TutorLayer* /*l*/) {
    if (fade_) fade_.Kill(false);
}

void UI_TutorEnd::Reflect(engine::TypeBuilder<UI_TutorEnd>& t) {
    t.Field("FadeInTime_", &UI_TutorEnd::FadeInTime_);
    t.Field("EndAlpha_", &UI_TutorEnd::EndAlpha_);
}

ENGINE_REGISTER_RECORD(UI_TutorAtomBaseData, UI_TutorEnd)

}  // namespace game
