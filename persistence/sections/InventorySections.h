#pragma once

#include "persistence/SectionRegistry.h"

#include <string>

namespace game {

class ArchiveData;

// What the player owns, the "_mEquipmentData_", "_mItemData_", "_mTalentSkillData_" and "_mPowerData_" sections,
// all written by the full save only. A reader that meets an element it cannot rebuild stops there (the objects
// before it stay) and fails, so the registry reports it.
class EquipmentSection {
public:
    // {"Count": n, "Content": [...]}: each piece's own saved form, plus "EquipedPos" for the first slot holding it.
    static std::string Generate(const SaveOwners& owners);
    // Rebuilds the storage and the equipped slots; every piece joins the kinds ever owned.
    static void Load(const SaveOwners& owners, ArchiveData& archive);
};

class ItemSection {
public:
    static std::string Generate(const SaveOwners& owners);
    // Two elements of one row become one item with both counts.
    static void Load(const SaveOwners& owners, ArchiveData& archive);
};

class TalentSection {
public:
    static std::string Generate(const SaveOwners& owners);
    // Levels of known talents only; the upgrade step only when all three of its keys are numbers.
    static void Load(const SaveOwners& owners, ArchiveData& archive);
};

class PowerSection {
public:
    static void Save(const SaveOwners& owners, ArchiveData& archive);
    static void Load(const SaveOwners& owners, ArchiveData& archive);
};

}  // namespace game
