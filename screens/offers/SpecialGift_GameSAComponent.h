#pragma once

#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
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
