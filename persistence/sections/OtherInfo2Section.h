#pragma once

#include "persistence/sections/SectionKeys.h"

namespace game {

class ArchiveData;

// The second catch-all section "_mOtherInfos2_": epic-box protection counters, stage skills already seen, the
// daily supply item, offer pop-up tags and rotation, every kind of thing ever owned, PvP rank rewards taken.
// Ungated: rewritten on every call of its saver (and of the other-info saver). The two sets are read as a union
// with what they hold; the paired keys are applied only together.
class OtherInfo2Section {
public:
    static const KeyTable& Keys();
    static void Save(const SaveOwners& owners, ArchiveData& archive);
    static void Load(const SaveOwners& owners, ArchiveData& archive);
    static void Reset(const SaveOwners& owners);
};

}  // namespace game
