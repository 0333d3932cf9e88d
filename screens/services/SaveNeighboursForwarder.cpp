#include "screens/services/SaveNeighboursForwarder.h"

namespace game {
namespace {

[[maybe_unused]] const bool kInstalled = (SaveNeighboursForwarder::Install(), true);

}  // namespace

void SaveNeighboursForwarder::Install() {
    SaveNeighboursSlot::Install([] { return std::make_unique<SaveNeighboursForwarder>(); });
}

}  // namespace game
