#pragma once

#include "model/items/BaseItemData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"

namespace game::equipmentsprites {

// A model sprite into the image while it lives; shown on arrival when asked.
inline BaseItemData::SpriteCallback Into(engine::Image* image, bool showOnArrival) {
    engine::Ref<engine::Image> target(image);
    return [target, showOnArrival](engine::Sprite* sprite) {
        engine::Image* img = target.get();
        if (!img || !sprite) return;
        img->SetSprite(engine::Ref<engine::Sprite>(sprite));
        if (showOnArrival) img->gameObject()->SetActive(true);
    };
}

}  // namespace game::equipmentsprites
