/*
 * Offers the centre pivot and two picture loaders that ignore their path and return null, so
 * callers must cope with an empty result.
 */
#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/Vector2.h"

#include <string>

namespace game {

class UI_Utility {
public:
    static engine::Vector2 CenterPivot() { return {0.5f, 0.5f}; }

    // Not supported: pictures come from packaged content only.
    static engine::Ref<engine::Texture2D> LoadTextureFromExternalResource(const std::string&) { return nullptr; }
    static engine::Ref<engine::Sprite> LoadSpriteFromExternalResource(const std::string&) { return nullptr; }
};

}  // namespace game
