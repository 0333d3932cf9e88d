#pragma once

#include "persistence/sections/SectionKeys.h"

#include <string>

namespace game {

class ArchiveData;

// The three analytics texts of the save: the flags and counters section ("_mDotData_", rebuilt only by the full
// save), the first-time bits ("_mFirstTimeDot2_") and the gained totals ("_mDotDataWithGoods_"), both rewritten at
// every change. A key that is absent or of another kind leaves its field as it was.
class DotDataSection {
public:
    static const KeyTable& Keys();
    static void Save(const SaveOwners& owners, ArchiveData& archive);
    static void Load(const SaveOwners& owners, ArchiveData& archive);
    static void Reset(const SaveOwners& owners);

    static void SaveFirstTime(const SaveOwners& owners, ArchiveData& archive);
    static void LoadFirstTime(const SaveOwners& owners, ArchiveData& archive);
    static void SaveGoods(const SaveOwners& owners, ArchiveData& archive);
    static void LoadGoods(const SaveOwners& owners, ArchiveData& archive);

    // Bit i as "1" or "0"; read back character by character, cut or left short at the set's length.
    static std::string BitText(const std::vector<bool>& bits);
    static void ReadBits(const std::string& text, std::vector<bool>& bits);
};

}  // namespace game
