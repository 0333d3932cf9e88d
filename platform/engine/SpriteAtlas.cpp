/*
 * Looks up packed sprites by name and reflects the atlas's tag and sprite list.
 */
#include "platform/engine/SpriteAtlas.h"

namespace engine {

Sprite* SpriteAtlas::GetSprite(std::string_view spriteName) const {
    // Empty references are skipped, and the first of several sprites sharing a name wins.
    for (const auto& sprite : sprites_) {
        if (sprite && sprite->name() == spriteName) return sprite.get();
    }
    return nullptr;
}

void SpriteAtlas::Reflect(TypeBuilder<SpriteAtlas>& t) {
    t.Field("tag", &SpriteAtlas::tag_).Field("sprites", &SpriteAtlas::sprites_);
}

}  // namespace engine

ENGINE_REGISTER_TYPE(engine::SpriteAtlas)
