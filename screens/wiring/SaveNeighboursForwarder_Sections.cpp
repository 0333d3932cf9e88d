/*
 * Connects persistence to the gift packs and to the timed-refresh manager. The payment record
 * needs care over ownership, since it arrives as a raw pointer but is passed on as a shared one;
 * the refresh calls are forwarded only when a manager exists.
 */
#include "model/GameRunningData.h"
#include "persistence/SaveLink.h"
#include "persistence/config/GiftPacks.h"
#include "persistence/config/TimedRefreshInfoManager.h"
#include "platform/engine/Log.h"
#include "protocol/Plane.pb.h"
#include "screens/wiring/SaveNeighboursForwarder.h"

namespace game {

// ---- the other save sections ----

void SaveNeighboursForwarder::CheckPaymentKAC(const PaymentKAC* kacs) {
    // The configuration step hands over the model's own record, which the packs normalise in place.
    const auto o = SaveLink::Owners();
    // If the pointer is the model's own record, the model's shared pointer is reused, so changes
    // made by the packs reach the model. Any other record is copied, which leaves the caller's
    // untouched, and a null one stays null.
    std::shared_ptr<PaymentKAC> record;
    if (o && o->M.mPaymentKAC_.get() == kacs)
        record = o->M.mPaymentKAC_;
    else if (kacs)
        record = std::make_shared<PaymentKAC>(*kacs);
    GiftPacks::CheckPaymentKAC(record);
}

void SaveNeighboursForwarder::InitTimedRefreshInfo(const std::string& versionList, std::uint32_t intervalSeconds,
                                                   const std::string& remoteConfig) {
    TimedRefreshInfoManager* manager = TimedRefreshInfoManager::GetInstance();
    // The warning appears only when a manager exists and refuses the list; without a manager the
    // call ends silently.
    if (manager && !manager->InitTimedRefreshInfo(versionList, static_cast<float>(intervalSeconds), remoteConfig))
        engine::Log::Warning(
            "InitTimedRefreshInfo: the version list is not an object of whole numbers; nothing "
            "installed");
}

void SaveNeighboursForwarder::GetSingleTimedRefreshInfo(const std::string& dataName) {
    if (TimedRefreshInfoManager* manager = TimedRefreshInfoManager::GetInstance())
        manager->GetSingleTimedRefreshInfo(dataName);
}

}  // namespace game
