/*
 * Registers a factory for persistence's neighbours during static initialisation and passes the
 * expedition reset on to the game manager. The manager is fetched only if already instantiated, so
 * the call never creates one.
 */
#include "screens/services/SaveNeighboursForwarder.h"

#include "controller/GameManager.h"

namespace game {
namespace {

[[maybe_unused]] const bool kInstalled = (SaveNeighboursForwarder::Install(), true);

}  // namespace

void SaveNeighboursForwarder::Install() {
    SaveNeighboursSlot::Install([] { return std::make_unique<SaveNeighboursForwarder>(); });
}

// ---- mode services of the controller ----

void SaveNeighboursForwarder::CheckExpeditionActivityReset(const Activity& activity, bool isDirectReset) {
    if (GameManager* gm = GameManager::IsInstantiated() ? GameManager::GetInstance() : nullptr)
        gm->CheckExpeditionActivityReset(&activity, isDirectReset);
}

}  // namespace game
