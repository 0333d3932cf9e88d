#pragma once

#include "persistence/sections/SectionKeys.h"

namespace game {

class ArchiveData;

// The player's profile ("_mPlayerData_": name, avatar, sex, signature, play time and kills).
class PlayerInfoSection {
public:
    static const KeyTable& Keys();
    static void Save(const SaveOwners& owners, ArchiveData& archive);
    // Negative play time or kill counts read as 0; an empty name is ignored.
    static void Load(const SaveOwners& owners, ArchiveData& archive);
};

// The two currencies, in the save object's scrambled fields ("_mGold_", "_mDiamond_"); older saves kept plain
// counts ("_mGoldCount_", "_mDiamondCount_"), which a load moves into the model once and every save zeroes.
class GoldSection {
public:
    static void Save(const SaveOwners& owners, ArchiveData& archive);
    static void Load(const SaveOwners& owners, ArchiveData& archive);
};

}  // namespace game
