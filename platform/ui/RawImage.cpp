/*
 * Exposes the texture and UV window to reflection and sizes the rectangle to the part of the
 * texture shown.
 */
#include "platform/ui/RawImage.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER_TYPE(RawImage)

void RawImage::Reflect(TypeBuilder<RawImage>& t) {
    t.Base<Graphic>();
    t.Field("texture", &RawImage::texture_);
    t.Field("uvRect", &RawImage::uvRect_);
}

void RawImage::SetNativeSize() {
    const Texture* tex = texture_.get();
    RectTransform* rt = rectTransform();
    if (!tex || !rt) return;
    // Joins the anchors first, so the size delta is the whole size whatever the parent's. A
    // 256x128 texture with a UV window 0.5 wide and 1 high gives 128x128.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(
        Vector2(static_cast<float>(tex->width()) * uvRect_.width, static_cast<float>(tex->height()) * uvRect_.height));
}

}  // namespace engine
