#pragma once

#include "platform/engine/Rect.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Texture.h"
#include "platform/ui/Graphic.h"

namespace engine {

// A texture (a picture or a render target) drawn over the rectangle through a UV window.
class RawImage : public Graphic {
public:
    Ref<Texture> texture() const { return texture_; }
    void SetTexture(const Ref<Texture>& t) { texture_ = t, SetVerticesDirty(); }
    Rect uvRect() const { return uvRect_; }
    void SetUvRect(const Rect& r) { uvRect_ = r, SetVerticesDirty(); }
    // The texture's pixel size times the UV window.
    void SetNativeSize() override;

    static void Reflect(TypeBuilder<RawImage>& t);

private:
    Ref<Texture> texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
