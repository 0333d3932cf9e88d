#pragma once

#include "persistence/sections/SectionKeys.h"

namespace game {

class ArchiveData;

// How far the player has come: "_mStageProgressData_" (furthest stage and wave), "_mEndlessData_" (best endless
// run) and "_mRankData_" (rank level, experience, personal best scores), all written by the full save only; the
// same file reads the battle under way ("_mBattleData_", "_mBattleDetailData_"), which the controller writes.
class StageProgressSection {
public:
    static const KeyTable& Keys();
    static void Save(const SaveOwners& owners, ArchiveData& archive);
    // A save written before the start stage stood in front of the list (no "IsInsertStartStage") moves one stage
    // on, marks the first-stage analytics as sent and bumps the sync version.
    static void Load(const SaveOwners& owners, ArchiveData& archive);
    // Saves of an older data version: version 3 with stage 11 goes back to stage 10 wave 0; below 8 every
    // stage-award claim flag is cleared.
    static void FixUp(const SaveOwners& owners, int dataVersion);
    static void CheckWrongStage(const SaveOwners& owners);
    static void ClearStageAwardsGotTag(const SaveOwners& owners);
};

class EndlessSection {
public:
    static const KeyTable& Keys();
};

class RankSection {
public:
    static void Save(const SaveOwners& owners, ArchiveData& archive);
    // The first record of a ranking index wins; an element without both numbers is skipped.
    static void Load(const SaveOwners& owners, ArchiveData& archive);
};

}  // namespace game
