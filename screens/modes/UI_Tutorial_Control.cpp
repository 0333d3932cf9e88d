/*
 * Watches the first touch each frame and ends the move lesson after a long enough sideways swipe
 * in either direction.
 */
#include "screens/modes/UI_Tutorial_Control.h"

#include "controller/GameManager.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"

#include <cmath>

ENGINE_REGISTER_TYPE(game::UI_Tutorial_Control)

namespace game {

void UI_Tutorial_Control::Init() {
    BeginLesson();
}

void UI_Tutorial_Control::Update() {
    if (!opTag) return;
    opTime += static_cast<float>(engine::Time::deltaTime());
    if (engine::Input::touchCount() < 1) return;
    const engine::Touch touch = engine::Input::GetTouch(0);
    // A new touch starts the settling time again, measured from where it came down.
    if (touch.phase == engine::TouchPhase::Began) {
        opTime = 0;
        startPosX = touch.position.x;
    }
    // With the finger down at x 200, a move to 231 after 0.15 s ends the lesson; 230 does not, nor
    // does any move within 0.1 s.
    if (opTime <= kSettleTime || touch.phase != engine::TouchPhase::Moved) return;
    if (std::abs(startPosX - touch.position.x) <= kSwipeDistance) return;
    // Cleared first, so later frames return early and the lesson finishes once.
    opTag = false;
    FinishLesson(&GameManager::mBattleTutorialMoveTag_, kName);
}

}  // namespace game
