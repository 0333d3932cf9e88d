#pragma once

#include <string>

namespace game {

// The game tip the loading screens show: column 0 of the first container's tip table at the current row.
// A new pick skips the rows whose tips do not suit a loading screen.
class LoadingTips {
public:
    static void RandGameTips();
    // The localised tip; empty without the container or its row.
    static std::string GetGameTipsText();
    static int CurrentRow();
    static bool IsExcludedRow(int row);

    static void Internal_Reset();
};

}  // namespace game
