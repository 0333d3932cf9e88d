/*
 * Connects an owner to the payment result group of the window manager. The KindHandler form wraps
 * its handler in a payload handler, so both forms register in one place. Listening also sets the
 * state that OwnerDestroyed checks later.
 */
#include "ui/PaymentListener.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/StringFormat.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/links/IGameManager.h"
#include "ui/links/IGameRunningData.h"

#include <utility>

namespace game {

void PaymentListener::Listen(engine::GameObject* owner, PayloadHandler onResult) {
    UI_Manager* manager = UI_Manager::GetInstance();
    // Without a manager or owner nothing is registered and listens_ is not set.
    if (!manager || !owner) return;
    owner_ = owner;
    listens_ = true;
    manager->RegisterRefreshEvent(owner, std::move(onResult), RefreshGroups::kPaymentResultWithPayload);
}

void PaymentListener::Listen(engine::GameObject* owner, KindHandler onResult) {
    Listen(owner, [owner, onResult = std::move(onResult)](const std::string& payload) {
        int payId = 0;
        if (!engine::StringFormat::TryParseInt(payload, payId)) {
            engine::Log::Warning(owner->name() + ": payment result \"" + payload + "\" names no pay id");
            // Set again so that the handler gets 0 whatever the failed parse left behind.
            payId = 0;
        }
        // The payload "12" gives payId 12; with no running data bound, chargeType is -1.
        const int chargeType = Link<IGameRunningData>::IsBound() ? RunningData().GetChargeInfoTypeFromPayId(payId) : -1;
        onResult(chargeType, payId);
    });
}

void PaymentListener::OwnerDestroyed() {
    // The exchange clears the flag, so a second call logs nothing.
    if (std::exchange(listens_, false) && owner_ && Link<IGameManager>::IsBound() &&
        GameController().IsPurchaseInFlight())
        engine::Log::Info(owner_->name() + ": destroyed with a payment in flight; its result is not delivered");
}

}  // namespace game
