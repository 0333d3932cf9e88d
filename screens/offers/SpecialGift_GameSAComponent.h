/*
 * Supplies the fixed look of a gift entry's game variant and inherits the rest from GiftEntry, its
 * reflected base.
 */
#pragma once

#include "screens/offers/GiftEntry.h"

namespace game {

class SpecialGift_GameSAComponent final : public GiftEntry {
public:
    Look GetLook() const override {
        return {"SpecialGift_Item_GameSAComponent", true, true, false, false, true, false};
    }
    static void Reflect(engine::TypeBuilder<SpecialGift_GameSAComponent>& t) { t.Base<GiftEntry>(); }
};

}  // namespace game
