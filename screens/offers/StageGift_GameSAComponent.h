#pragma once

#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/offers/GiftEntry.h"

namespace game {

class StageGift_GameSAComponent final : public GiftEntry {
public:
    Look GetLook() const override { return {"Gift_Item_GameSAComponent", false, true, false, true, true, false}; }
    static void Reflect(engine::TypeBuilder<StageGift_GameSAComponent>& t) { t.Base<GiftEntry>(); }
};

}  // namespace game
