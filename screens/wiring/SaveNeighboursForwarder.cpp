/*
 * Registers a factory for the forwarder while the program's statics are initialised, then answers
 * calls from the controller, the backend and the network clock. Values are read from their owners
 * at each call, so nothing here can go stale.
 */
#include "screens/wiring/SaveNeighboursForwarder.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "online/BackEnd.h"
#include "online/net/NetManager.h"

namespace game {
namespace {

// The comma expression runs Install for its side effect and then yields true; the constant only
// gives that call a place to run before main.
[[maybe_unused]] const bool kInstalled = (SaveNeighboursForwarder::Install(), true);

}  // namespace

void SaveNeighboursForwarder::Install() {
    SaveNeighboursSlot::Install([] { return std::make_unique<SaveNeighboursForwarder>(); });
}

// ---- mode services of the controller ----

void SaveNeighboursForwarder::CheckExpeditionActivityReset(const Activity& activity, bool isDirectReset) {
    if (GameManager* gm = LiveGameManager()) gm->CheckExpeditionActivityReset(&activity, isDirectReset);
}

// ---- online services ----

bool SaveNeighboursForwarder::IsCurrentLimited() {
    return BackEnd::IsCurrentLimited;
}
std::string SaveNeighboursForwarder::CurrentLimitedDesc() {
    return BackEnd::CurrentLimitedDesc;
}
bool SaveNeighboursForwarder::IsInBlackList() {
    return BackEnd::IsInBlackList();
}
void SaveNeighboursForwarder::AbortRequestLogin() {
    BackEnd::AbortRequestLogin();
}
void SaveNeighboursForwarder::SetNetManagerTime(std::uint64_t ms) {
    NetManager::SetNetTime(static_cast<std::int64_t>(ms));
}
std::uint64_t SaveNeighboursForwarder::GetNetManagerTime() {
    const std::int64_t t = NetManager::NetTime();
    // Zero and negative times are reported as 0, because a plain cast would turn -1 into
    // 18446744073709551615.
    return t > 0 ? static_cast<std::uint64_t>(t) : 0;
}

}  // namespace game
