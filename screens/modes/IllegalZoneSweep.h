#pragma once

#include <memory>

namespace game {

class SweepData;

// The illegal zone's one sweep, as its map cells and its level window see it.
std::shared_ptr<SweepData> ZoneSweep();
// Collects a finished illegal-zone sweep: removed first, then paid; answers whether there was one.
bool ClaimZoneSweep();

}  // namespace game
