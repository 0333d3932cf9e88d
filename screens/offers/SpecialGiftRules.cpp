#include "screens/offers/SpecialGiftRules.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "screens/offers/GiftStrip.h"
#include "screens/offers/WireOfferWindow.h"
#include "ui/BackKeyControl.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"

namespace game {

namespace SpecialGiftRules {

bool IsSpecialGiftOneOrTwo(int kind) {
    return kind == 25 || kind == 26;
}

void OnPayment(engine::GameObject* owner, std::function<void(const std::string&)> handler) {
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->RegisterRefreshEvent(owner, std::move(handler), RefreshGroups::kPaymentResultWithPayload);
}

}  // namespace SpecialGiftRules

}  // namespace game
