#pragma once

#include "model/items/BaseItemData.h"
#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"
#include "ui/UI_WindowBase.h"

namespace game::equipmentsprites {

// A model sprite into the image while it lives; shown on arrival when asked.
inline BaseItemData::SpriteCallback Into(engine::Image* image, bool showOnArrival) {
    engine::Ref<engine::Image> target(image);
    return [target, showOnArrival](engine::Sprite* sprite) {
        engine::Image* img = target.get();
        if (!img || !sprite) return;
        img->SetSprite(engine::Ref<engine::Sprite>(sprite));
        if (showOnArrival) UI_WindowBase::SetShown(img, true);
    };
}

// A quality colour from the tables (0xRRGGBB), opaque.
inline engine::Color OpaqueRgb(int rgb) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, 1.0f};
}

}  // namespace game::equipmentsprites
