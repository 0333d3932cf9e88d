/*
 * Supplies the fixed look of the comet gift entry and inherits the rest from GiftEntry, its
 * reflected base.
 */
#pragma once

#include "screens/offers/GiftEntry.h"

namespace game {

class SpecialGift_CometSAComponent final : public GiftEntry {
public:
    Look GetLook() const override {
        return {"SpecialGiftCometMain_ItemSAComponent", false, false, true, false, false, true};
    }
    static void Reflect(engine::TypeBuilder<SpecialGift_CometSAComponent>& t) { t.Base<GiftEntry>(); }
};

}  // namespace game
