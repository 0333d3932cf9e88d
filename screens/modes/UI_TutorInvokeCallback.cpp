/*
 * A tutorial step that looks up a callback by name, runs it and advances. A missing manager or an
 * empty callback does not hold the tutorial up.
 */
#include "screens/modes/UI_TutorInvokeCallback.h"

#include "ui/tutorial/UI_TutorManager.h"

namespace game {

void UI_TutorInvokeCallback::OnBeginTutor(UI_TutorLayer* l) {
    UI_TutorAtomBaseData::OnBeginTutor(l);
    if (UI_TutorManager* m = UI_TutorManager::GetInstance())
        if (const auto action = m->GetAssignCallback(mAssignCallbackName_)) action();
    UI_TutorManager::Advance();
}

void UI_TutorInvokeCallback::Reflect(engine::TypeBuilder<UI_TutorInvokeCallback>& t) {
    t.Field("mAssignCallbackName_", &UI_TutorInvokeCallback::mAssignCallbackName_);
}

ENGINE_REGISTER_RECORD(UI_TutorAtomBaseData, UI_TutorInvokeCallback)

}  // namespace game
