#pragma once

#include "platform/engine/TypeRegistry.h"
#include "ui/UI_WindowBase.h"

namespace game {

class GameManager;

// What the two battle lessons share: while one is up, the back key does nothing, the battle screen's pause
// button is off and losing the focus does not pause; finishing records the lesson as done once and closes it.
// Holder base of: UI_Tutorial_Control UI_Tutorial_Stage3
class BattleLesson : public UI_WindowBase {
public:
    bool IsFinished() const { return finished_; }

    static void Reflect(engine::TypeBuilder<BattleLesson>& t) { t.Base<UI_WindowBase>(); }

protected:
    void BeginLesson();
    // Sets the controller's `doneTag`, marks the other-info section changed and closes `window` on "TopMost".
    void FinishLesson(bool GameManager::*doneTag, const char* window);

private:
    bool finished_ = false;
};

}  // namespace game
