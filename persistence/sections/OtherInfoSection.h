#pragma once

#include "persistence/sections/SectionKeys.h"

namespace game {

class ArchiveData;

// The catch-all section "_mOtherInfos_": first-time and tutorial tags, menu hints, ad, draw and chest counters,
// reward and reset timestamps, purchase bookkeeping (pay orders in whole cents, movie tickets), world-boss,
// boss-rush, endless and PvP numbers. Written only by a real save; every call of its saver also rewrites the
// other-info-2 section (the registry chains them).
class OtherInfoSection {
public:
    static const KeyTable& Keys();
    static void Save(const SaveOwners& owners, ArchiveData& archive);
    // Keys present with their kind, then the fix-ups: a positive total payment makes a pay player, a false
    // equipment-compose tag of a player past stage 1 becomes true, negative chest times become 0, a missing weekly
    // reset time takes the daily one.
    static void Load(const SaveOwners& owners, ArchiveData& archive);
    static void Reset(const SaveOwners& owners);
};

}  // namespace game
