#pragma once

#include "platform/engine/Object.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector4.h"

namespace engine {

// A region of a texture with a pivot; sizes in pixels, pivot normalised.
class Sprite : public Object {
public:
    static Sprite* Create(const Ref<Texture2D>& texture, const Rect& rect, const Vector2& pivot = {0.5f, 0.5f},
                          float pixelsPerUnit = 100.0f);

    const Rect& rect() const { return rect_; }
    void SetRect(const Rect& r) { rect_ = r; }
    // Normalised (0..1) within the rect.
    Vector2 pivot() const { return pivot_; }
    void SetPivot(const Vector2& p) { pivot_ = p; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // Left, bottom, right, top, in pixels (nine-slicing).
    Vector4 border() const { return border_; }
    Ref<Texture2D> texture() const { return texture_; }
    // Size in world units.
    Vector2 size() const { return pixelsPerUnit_ > 0 ? rect_.size() / pixelsPerUnit_ : Vector2::zero(); }

    static void Reflect(TypeBuilder<Sprite>& t);

private:
    Rect rect_;
    Vector2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = 100.0f;
    Vector4 border_;
    Ref<Texture2D> texture_;
};

}  // namespace engine
