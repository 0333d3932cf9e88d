#pragma once

#include "persistence/SectionRegistry.h"

#include <cstdint>

namespace game {

class ArchiveData;

// The first-game date ("_mFirstGameInfo_", {"FirstGameDateLocal": <tick form>}), stamped once, and the moment of
// the last full save ("_mLastTime_", the tick form), which decides at load time whether a new day has begun.
class FirstGameDateSection {
public:
    // Keeps a stored date; else stamps now and stores it (the save is marked changed).
    static void Load(const SaveOwners& owners, ArchiveData& archive);
    // Stores {"FirstGameDateLocal": date} and marks the save changed.
    static void SaveFirstGameDateLocal(ArchiveData& archive, std::int64_t date);
    // The full save of a save that has none yet stamps it (a new save's load never reads this section).
    static void StampIfMissing(const SaveOwners& owners, ArchiveData& archive);
    // The stored date is today (device-local).
    static bool IsFirstGameDate(const SaveOwners& owners);
};

class LastSaveTimeSection {
public:
    static void Save(const SaveOwners& owners, ArchiveData& archive);
    // Runs the controller's new-day step when the stored moment is on another local date than now (the whole
    // date: the same day of another year is another day).
    static void Load(const SaveOwners& owners, ArchiveData& archive);
};

}  // namespace game
