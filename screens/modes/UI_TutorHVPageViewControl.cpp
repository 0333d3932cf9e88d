/*
 * A tutorial step that writes its two switches into HVPageView's static state and advances at
 * once. Being static, the values outlast the step until other code sets them.
 */
#include "screens/modes/UI_TutorHVPageViewControl.h"

#include "ui/tutorial/UI_TutorManager.h"
#include "ui/widgets/HVPageView.h"

namespace game {

void UI_TutorHVPageViewControl::OnBeginTutor(UI_TutorLayer* l) {
    UI_TutorAtomBaseData::OnBeginTutor(l);
    HVPageView::sEnableTapAction_() = mTapEnable_;
    HVPageView::sEnableDragAction() = mDragEnable_;
    // Drops the tap area that an earlier touch step may have left.
    HVPageView::sTapControlRect_() = engine::Rect{};
    UI_TutorManager::Advance();
}

void UI_TutorHVPageViewControl::Reflect(engine::TypeBuilder<UI_TutorHVPageViewControl>& t) {
    t.Field("mDragEnable_", &UI_TutorHVPageViewControl::mDragEnable_);
    t.Field("mTapEnable_", &UI_TutorHVPageViewControl::mTapEnable_);
}

ENGINE_REGISTER_RECORD(UI_TutorAtomBaseData, UI_TutorHVPageViewControl)

}  // namespace game
