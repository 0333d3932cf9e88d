/*
 * Supplies the look of the stage gift's game variant, which differs from StageGiftSAComponent in
 * name and one flag.
 */
#pragma once

#include "screens/offers/GiftEntry.h"

namespace game {

class StageGift_GameSAComponent final : public GiftEntry {
public:
    Look GetLook() const override { return {"Gift_Item_GameSAComponent", false, true, false, true, true, false}; }
    static void Reflect(engine::TypeBuilder<StageGift_GameSAComponent>& t) { t.Base<GiftEntry>(); }
};

}  // namespace game
