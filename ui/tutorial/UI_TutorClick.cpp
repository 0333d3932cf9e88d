/*
 * Tells a tap from a drag by comparing press and click positions, and lets one tap through until
 * mEventUsed is reset.
 */
#include "ui/tutorial/UI_TutorClick.h"

#include "platform/ui/PointerEventData.h"
#include "ui/tutorial/UI_TutorManager.h"

namespace game {

void UI_TutorClick::Awake() {
    OnClick = engine::Event<>();
    OnPointerUpEvent = engine::Event<>();
}

void UI_TutorClick::OnPointerDown(engine::PointerEventData& e) {
    PointDownPos_ = e.position;
}

void UI_TutorClick::OnPointerClick(engine::PointerEventData& e) {
    // Compares squares, so a move of (6, 8) gives 36 + 64 = 100 and is already refused.
    if ((e.position - PointDownPos_).sqrMagnitude() >= 100 || mEventUsed) return;
    mEventUsed = true;
    OnClick.Invoke();
}

void UI_TutorClick::AdvanceTutorNextFrame() {
    StartCoroutine(AdvanceAfterAFrame());
}

engine::Routine UI_TutorClick::AdvanceAfterAFrame() {
    co_await engine::NextFrame();
    UI_TutorManager::Advance();
}

ENGINE_REGISTER_TYPE(UI_TutorClick);

}  // namespace game
