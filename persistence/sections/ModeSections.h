#pragma once

#include "persistence/sections/SectionKeys.h"

namespace game {

class ArchiveData;

// The player's standing in the modes outside the normal stages: "_mIllegalZoneData_", "_mExpeditionModeData"
// (a JSON array of columns), "_mExpeditionModeReviveState_", "_mHonorRoadData", "_mSweepData_" and
// "_mSweepTypeUnluck_" (full save only), "_mBountyMissionData_" and "_mWorldBossConversionData" (written at once).
class ModeSections {
public:
    static const KeyTable& IllegalZoneKeys();
    static const KeyTable& ReviveStateKeys();
    static const KeyTable& HonorRoadKeys();
    static const KeyTable& SweepTypeKeys();
    static const KeyTable& SweepKeys();
    static const KeyTable& BountyKeys();

    // The expedition grid: one array per column, one object per cell.
    static void SaveExpeditionGrid(const SaveOwners& owners, ArchiveData& archive);
    static void LoadExpeditionGrid(const SaveOwners& owners, ArchiveData& archive);
    // This week's world-boss exchange offer: the remaining count of each item, by position.
    static void SaveWorldBossConversion(const SaveOwners& owners, ArchiveData& archive);
    static void LoadWorldBossConversion(const SaveOwners& owners, ArchiveData& archive);
    // Leaves the two analytics counter lists at six entries even without a text.
    static void LoadBountyMissions(const SaveOwners& owners, ArchiveData& archive);
};

}  // namespace game
