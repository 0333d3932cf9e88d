#pragma once

#include <functional>

namespace game {

// What the activity screens tell the main menu's activity badge; until they are built nothing is new.
struct ActivityUIControl {
    static inline bool IsShowNewUnlockMark = false;
    static inline std::function<bool()> IsShowActivityMarkHook;
    static bool IsShowActivityMark() { return IsShowActivityMarkHook && IsShowActivityMarkHook(); }
    // The activity page puts itself in its locked state (`Page_ActivitySAComponent.CheckActivityOpen`).
    static inline std::function<void()> CheckActivityOpenHook;
    static void CheckActivityOpen() {
        if (CheckActivityOpenHook) CheckActivityOpenHook();
    }
};

}  // namespace game
