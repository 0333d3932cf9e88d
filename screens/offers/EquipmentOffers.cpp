/*
 * Asks whether a super-value gift is on offer and opens the two offer windows as pop-ups. With no
 * live game manager or running data the question is answered with false.
 */
#include "screens/offers/EquipmentOffers.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/links/OpenWindow.h"
#include "persistence/config/GiftPacks.h"
#include "screens/links/IUI_OfferGift_UpgradeMaterial_Equip.h"
#include "screens/offers/UI_OfferGift_UpgradeMaterial_Equip.h"
#include "ui/WindowNames.h"
#include "ui/widgets/WidgetSupport.h"

namespace game {

bool EquipmentOffers::HasSuperValueGift() {
    GameManager* gm = LiveGameManager();
    const GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    return model && GiftPacks::GetSuperValueGift(*model, false);
}

void EquipmentOffers::OpenSuperValue() {
    OpenWindow(WindowNames::kUI_OfferGift_SuperValue, WidgetSupport::kPopUp);
}

bool EquipmentOffers::OpenMaterialOffer(GoodType kind, int level) {
    // Set only inside the callback, so the result relies on OpenWindow running the callback before
    // it returns. A callback run later would write to a local that no longer exists.
    bool made = false;
    OpenWindow<IUI_OfferGift_UpgradeMaterial_Equip>(UI_OfferGift_UpgradeMaterial_Equip::kName, WidgetSupport::kPopUp,
                                                    [&](IUI_OfferGift_UpgradeMaterial_Equip& offer) {
                                                        offer.InitData(static_cast<int>(kind), level, true);
                                                        made = true;
                                                    });
    return made;
}

}  // namespace game
