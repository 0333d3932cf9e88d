#pragma once

#include <functional>

namespace game {

// The activity page's lock, which the main menu runs when the player first qualifies; the page installs it while
// it is up, so the menu reaches the page without knowing it.
struct ActivityMarks {
    static inline std::function<void()> CheckActivityOpenHook;
    static void CheckActivityOpen() {
        if (CheckActivityOpenHook) CheckActivityOpenHook();
    }
};

}  // namespace game
