/*
 * Builds sprites as engine objects and names their fields for reflection. Create takes no border,
 * so a sprite made by it starts with the default one.
 */
#include "platform/engine/Sprite.h"

namespace engine {

Sprite* Sprite::Create(const Ref<Texture2D>& texture, const Rect& rect, const Vector2& pivot, float pixelsPerUnit) {
    // Arguments are stored unchecked; with a pixelsPerUnit of 0 or less, size() answers zero.
    Sprite* s = Object::New<Sprite>();
    s->texture_ = texture;
    s->rect_ = rect;
    s->pivot_ = pivot;
    s->pixelsPerUnit_ = pixelsPerUnit;
    return s;
}

void Sprite::Reflect(TypeBuilder<Sprite>& t) {
    t.Field("rect", &Sprite::rect_)
        .Field("pivot", &Sprite::pivot_)
        .Field("pixelsPerUnit", &Sprite::pixelsPerUnit_)
        .Field("border", &Sprite::border_)
        .Field("texture", &Sprite::texture_);
}

}  // namespace engine

ENGINE_REGISTER_TYPE(engine::Sprite)
