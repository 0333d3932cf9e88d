/*
 * Keeps one neighbours object, made by the slot at the first Get and dropped by Reset, which also
 * runs as an engine reset hook; references from Get end there.
 */
#include "persistence/SaveNeighbours.h"

#include "platform/engine/Runtime.h"

namespace game {
namespace {

std::unique_ptr<ISaveNeighbours>& Current() {
    static std::unique_ptr<ISaveNeighbours> current;
    return current;
}

[[maybe_unused]] const bool kRegistered = [] {
    engine::Runtime::AddResetHook([] { SaveNeighbours::Reset(); });
    return true;
}();

}  // namespace

ISaveNeighbours& SaveNeighbours::Get() {
    if (!Current()) Current() = SaveNeighboursSlot::Make();
    return *Current();
}

void SaveNeighbours::Reset() {
    Current().reset();
}

}  // namespace game
