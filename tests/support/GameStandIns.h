#pragma once

#include "ui/BackKeyControl.h"

namespace testsupport {

// The least the back key reads of the game controller (click-response flag), the
// battle screen (its existence flag) and the player model (the current stage's kind).
struct StandInGame {
    bool clickResponse = true;
    bool inGameExist = false;
    bool currentStagePvp = false;

    StandInGame() {
        game::BackKeyControl::gameLink = {
            [this] { return clickResponse; },
            [this](bool v) { clickResponse = v; },
            [this] { return inGameExist; },
            [this] { return currentStagePvp; },
        };
    }
    ~StandInGame() { game::BackKeyControl::gameLink = {}; }
    StandInGame(const StandInGame&) = delete;
    StandInGame& operator=(const StandInGame&) = delete;
};

}  // namespace testsupport
