/*
 * Supplies the fixed look of the stage gift entry and inherits the rest from GiftEntry, its
 * reflected base.
 */
#pragma once

#include "screens/offers/GiftEntry.h"

namespace game {

class StageGiftSAComponent final : public GiftEntry {
public:
    Look GetLook() const override { return {"Gift_ItemSAComponent", false, true, false, true, false, false}; }
    static void Reflect(engine::TypeBuilder<StageGiftSAComponent>& t) { t.Base<GiftEntry>(); }
};

}  // namespace game
