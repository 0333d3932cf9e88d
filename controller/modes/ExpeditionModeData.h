#pragma once

#include "model/records/ExpeditionEventType.h"

namespace game {

// One node of the expedition map, kept with these names in the expedition section: its place (row 0 at the
// bottom, column 0..4), its event, and whether it may be entered, is done and is the player's current node.
struct ExpeditionModeData {
    int mRow = 0;
    int mCol = 0;
    ExpeditionEventType mExpeditionEventType_ = ExpeditionEventType::eNormalBattle;
    bool mIsUnlock_ = false;
    bool mIsPass_ = false;
    bool mIsNow_ = false;
};

}  // namespace game
