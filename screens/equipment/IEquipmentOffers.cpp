/*
 * Logs each call name only once, relying on the set's insert to report repeats.
 */
#include "screens/equipment/IEquipmentOffers.h"

#include "platform/engine/Log.h"

namespace game {

void NeutralEquipmentOffers::Note(const char* call) {
    if (noted_.insert(call).second) engine::Log::Debug(std::string("Equipment offers: ") + call + " is not built yet");
}

}  // namespace game
