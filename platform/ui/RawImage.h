#pragma once

#include "platform/engine/Rect.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Texture2D.h"
#include "platform/ui/Graphic.h"

namespace engine {

// A texture drawn over the rectangle through a UV window.
class RawImage : public Graphic {
public:
    Ref<Texture2D> texture() const { return texture_; }
    void SetTexture(const Ref<Texture2D>& t) { texture_ = t, SetVerticesDirty(); }
    Rect uvRect() const { return uvRect_; }
    void SetUvRect(const Rect& r) { uvRect_ = r, SetVerticesDirty(); }
    // The texture's pixel size times the UV window.
    void SetNativeSize() override;

    static void Reflect(TypeBuilder<RawImage>& t);

private:
    Ref<Texture2D> texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
