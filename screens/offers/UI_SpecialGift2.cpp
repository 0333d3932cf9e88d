/*
 * Hosts objects that callers attach through Add, and closes itself on the close button or on a
 * payment result of its own kind.
 */
#include "screens/offers/UI_SpecialGift2.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Vector3.h"
#include "screens/offers/GiftStrip.h"
#include "screens/offers/OfferPayment.h"
#include "screens/offers/WireOfferWindow.h"
#include "ui/UI_Manager.h"

namespace game {

// Does nothing for a null object or a missing Root. The position is reset after parenting, so the
// object lands on Root's origin whatever offset it arrived with.
void UI_SpecialGift2::Add(engine::GameObject* obj) {
    if (!obj || !Root) return;
    obj->transform()->SetParent(Root.get(), false);
    obj->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
}

void UI_SpecialGift2::Init() {
    if (Btn_Close) Btn_Close->onClick().AddListener([this] { Close(true); });
    ListenForPaymentPayloads();
}

void UI_SpecialGift2::OnPaymentPayload(const std::string& argument) {
    if (OfferPayment::ChargeTypeOf(argument) == 26) Close(true);
}

ENGINE_REGISTER_TYPE(UI_SpecialGift2);

}  // namespace game
