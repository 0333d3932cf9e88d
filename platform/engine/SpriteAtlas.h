#pragma once

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TypeRegistry.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Sprites packed into one texture, found by their names. Sprites that belong to an atlas not yet loaded
// stay blank until the atlas is bound through SpriteAtlasManager.
class SpriteAtlas : public Object {
public:
    // The name sprites use to ask for the atlas; the asset's name when none is set.
    const std::string& tag() const { return tag_.empty() ? name() : tag_; }
    int spriteCount() const { return static_cast<int>(sprites_.size()); }
    // Null when no packed sprite has that name.
    Sprite* GetSprite(std::string_view spriteName) const;
    void AddSprite(const Ref<Sprite>& sprite) { sprites_.push_back(sprite); }

    static void Reflect(TypeBuilder<SpriteAtlas>& t);

private:
    std::string tag_;
    std::vector<Ref<Sprite>> sprites_;
};

}  // namespace engine
