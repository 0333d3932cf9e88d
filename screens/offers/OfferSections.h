#pragma once

#include "screens/links/IShopSections.h"

namespace game {

// The shop page's and the in-game shop's offer sections as the offer screens fill them; the chest block's part is
// the shop's (ShopChestBlock, which the shop installs in ShopSectionsSlot).
class OfferSections : public IShopSections {
public:
    engine::GameObject* MakeSpecialGiftCell(const KAC& kac, engine::GameObject& cellTemplate,
                                            engine::Transform& content) override;
    engine::GameObject* MakeStageGiftCell(const std::shared_ptr<ChargePointInfo>& product, int position,
                                          engine::GameObject& cellTemplate, engine::Transform& content) override;

    engine::GameObject* MakeFighterPackCell(const std::shared_ptr<ChargePointInfo>& product,
                                            engine::GameObject& cellTemplate, engine::Transform& content) override;
    bool FillSuperValuePack(engine::GameObject& section) override;
};

}  // namespace game
