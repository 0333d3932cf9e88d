/*
 * Supplies one fixed look for a gift entry and inherits the rest from GiftEntry, its reflected
 * base.
 */
#pragma once

#include "screens/offers/GiftEntry.h"

namespace game {

class SpecialGiftSAComponent final : public GiftEntry {
public:
    Look GetLook() const override { return {"SpecialGift_ItemSAComponent", true, true, false, false, false, false}; }
    static void Reflect(engine::TypeBuilder<SpecialGiftSAComponent>& t) { t.Base<GiftEntry>(); }
};

}  // namespace game
