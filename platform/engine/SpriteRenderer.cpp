/*
 * Holds what a sprite is drawn with and works out the box it covers in the world. The setters here
 * store their value and then call MarkBoundsDirty, since each value feeds ComputeWorldBounds,
 * which places the box around the pivot and transforms it by the object's matrix. Without a sprite
 * there are no bounds.
 */
#include "platform/engine/SpriteRenderer.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/RenderBounds.h"
#include "platform/engine/Transform.h"

namespace engine {

void SpriteRenderer::SetSprite(const Ref<Sprite>& s) {
    sprite_ = s;
    // A size set for sliced or tiled drawing survives a change of sprite, and a null sprite leaves
    // the old size.
    if (drawMode_ == SpriteDrawMode::Simple && s) size_ = s->size();
    MarkBoundsDirty();
}

void SpriteRenderer::SetSize(const Vector2& s) {
    size_ = s;
    MarkBoundsDirty();
}

void SpriteRenderer::SetDrawMode(SpriteDrawMode m) {
    drawMode_ = m;
    MarkBoundsDirty();
}

void SpriteRenderer::SetFlipX(bool v) {
    flipX_ = v;
    MarkBoundsDirty();
}

void SpriteRenderer::SetFlipY(bool v) {
    flipY_ = v;
    MarkBoundsDirty();
}

bool SpriteRenderer::ComputeWorldBounds(Bounds& out) const {
    const Sprite* s = sprite_.get();
    if (!s) return false;
    const Vector2 drawn = drawMode_ == SpriteDrawMode::Simple ? s->size() : size_;
    // Flipping mirrors the picture about the pivot.
    const Vector2 pivot(flipX_ ? 1 - s->pivot().x : s->pivot().x, flipY_ ? 1 - s->pivot().y : s->pivot().y);
    // A 4 by 2 sprite with pivot (0.25, 0.5) starts at (-1, -1) and has its centre at (1, 0);
    // flipX makes the pivot 0.75, which moves the centre to (-1, 0).
    const Vector2 min = -Vector2::Scale(pivot, drawn);
    out = RenderBounds::Transformed(transform()->localToWorldMatrix(),
                                    Bounds(Vector3(min + drawn * 0.5f), Vector3(drawn.x, drawn.y, 0)));
    return true;
}

void SpriteRenderer::Reflect(TypeBuilder<SpriteRenderer>& t) {
    t.Base<Renderer>();
    t.Property("sprite", &SpriteRenderer::sprite, &SpriteRenderer::SetSprite);
    t.Property("color", &SpriteRenderer::color, &SpriteRenderer::SetColor);
    t.Property("drawMode", &SpriteRenderer::drawMode, &SpriteRenderer::SetDrawMode);
    t.Property("size", &SpriteRenderer::size, &SpriteRenderer::SetSize);
    t.Property("flipX", &SpriteRenderer::flipX, &SpriteRenderer::SetFlipX);
    t.Property("flipY", &SpriteRenderer::flipY, &SpriteRenderer::SetFlipY);
}

}  // namespace engine

ENGINE_REGISTER_TYPE(engine::SpriteRenderer)
