#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector2.h"

namespace engine {

enum class SpriteDrawMode { Simple = 0, Sliced = 1, Tiled = 2 };

// Draws a sprite around the object's origin (the sprite's pivot). In sliced and tiled modes `size` gives the
// drawn size; in simple mode the sprite's own size is drawn, and setting a sprite sets `size` to it.
class SpriteRenderer : public Renderer {
public:
    Ref<Sprite> sprite() const { return sprite_; }
    void SetSprite(const Ref<Sprite>& s);
    const Color& color() const { return color_; }
    void SetColor(const Color& c) { color_ = c; }
    Vector2 size() const { return size_; }
    void SetSize(const Vector2& s);
    SpriteDrawMode drawMode() const { return drawMode_; }
    void SetDrawMode(SpriteDrawMode m);
    bool flipX() const { return flipX_; }
    void SetFlipX(bool v);
    bool flipY() const { return flipY_; }
    void SetFlipY(bool v);

    static void Reflect(TypeBuilder<SpriteRenderer>& t);

protected:
    bool ComputeWorldBounds(Bounds& out) const override;

private:
    Ref<Sprite> sprite_;
    Color color_ = Color::white();
    Vector2 size_;
    SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace engine
