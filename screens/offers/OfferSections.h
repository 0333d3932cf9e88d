#pragma once

#include "controller/links/LinkSlot.h"
#include "screens/links/IShopSections.h"
#include "screens/shop/ShopChestBlock.h"

namespace game {

// The shop page's and the in-game shop's offer sections as the offer screens fill them.
class OfferSections : public ShopChestBlock {
public:
    engine::GameObject* MakeSpecialGiftCell(const KAC& kac, engine::GameObject& cellTemplate,
                                            engine::Transform& content) override;
    engine::GameObject* MakeStageGiftCell(const std::shared_ptr<ChargePointInfo>& product, int position,
                                          engine::GameObject& cellTemplate, engine::Transform& content) override;

    engine::GameObject* MakeFighterPackCell(const std::shared_ptr<ChargePointInfo>& product,
                                            engine::GameObject& cellTemplate, engine::Transform& content) override;
    bool FillSuperValuePack(engine::GameObject& section) override;
};

// The sections the shop pages make: the game's OfferSections unless a test installs others.
using ShopSectionsSlot = LinkSlot<IShopSections, OfferSections>;

}  // namespace game
