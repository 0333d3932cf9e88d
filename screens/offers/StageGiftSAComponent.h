#pragma once

#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/offers/GiftEntry.h"

namespace game {

class StageGiftSAComponent final : public GiftEntry {
public:
    Look GetLook() const override { return {"Gift_ItemSAComponent", false, true, false, true, false, false}; }
    static void Reflect(engine::TypeBuilder<StageGiftSAComponent>& t) { t.Base<GiftEntry>(); }
};

}  // namespace game
