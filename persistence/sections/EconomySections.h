#pragma once

#include "persistence/sections/SectionKeys.h"

namespace game {

class ArchiveData;

// "_mTaskData_": the daily tasks and their activity points, claimed chests and reset time, the stage awards'
// claims and the weekly tasks; written by the full save only.
class TaskSection {
public:
    static void Save(const SaveOwners& owners, ArchiveData& archive);
    // A daily task whose row the table no longer has rebuilds the day's tasks from the table (no chest claimed,
    // no points); weekly and award elements that cannot be read are skipped and reported.
    static void Load(const SaveOwners& owners, ArchiveData& archive);
};

// "_mTimeLimitBoxData_": the four time-limit box slots and the mail list, written at once on every change and
// read back at start-up.
class TimeLimitBoxSection {
public:
    static std::string GenerateTimeLimitBoxsJsonStr(const SaveOwners& owners);
    static void Save(const SaveOwners& owners, ArchiveData& archive);
    // A box element without a slot, with a slot outside 0..3 or that does not read is skipped and reported.
    static void Load(const SaveOwners& owners, ArchiveData& archive);
};

// "_mSupplyData_": the supply offers' timers and tags and the equipment they offer, written at once.
class SupplySection {
public:
    static const KeyTable& Keys();
};

}  // namespace game
