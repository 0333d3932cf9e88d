#pragma once

#include "persistence/sections/SectionKeys.h"

namespace game {

class ArchiveData;

// "_mFbInfo_": the social-network login record, written at once.
class FbLoginSection {
public:
    static const KeyTable& Keys();
};

// "_mVerifyVersionData_": the day's gold- and legend-chest counts, kept by the China edition only
// (`GameManager::GAME_CN` 1); the other edition neither writes nor reads them.
class DailyChestCountSection {
public:
    static const KeyTable& Keys();
    static void Save(const SaveOwners& owners, ArchiveData& archive);
    static void Load(const SaveOwners& owners, ArchiveData& archive);
};

}  // namespace game
