/*
 * Doubles a graphic's vertices so that a tinted, shifted copy is drawn beneath the original, and
 * asks for a mesh rebuild when an effect changes.
 */
#include "platform/ui/Shadow.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"

namespace engine {

ENGINE_REGISTER_TYPE(BaseMeshEffect)
ENGINE_REGISTER_TYPE(Shadow)

void Shadow::Reflect(TypeBuilder<Shadow>& t) {
    t.Field("effectColor", &Shadow::effectColor_);
    t.Field("effectDistance", &Shadow::effectDistance_);
    t.Field("useGraphicAlpha", &Shadow::useGraphicAlpha_);
}

void BaseMeshEffect::Dirty() {
    if (Graphic* g = GetComponent<Graphic>()) g->SetVerticesDirty();
}

void Shadow::ApplyShadow(std::vector<UIVertex>& verts, int start, int end, float x, float y) const {
    const Color32 shadow(effectColor_);
    // The end is fixed before the loop, so the appended copies are not visited. They come later in
    // the stream and draw on top of the shadows left in their old slots.
    for (int i = start; i < end && i < static_cast<int>(verts.size()); ++i) {
        UIVertex v = verts[static_cast<size_t>(i)];
        verts.push_back(v);
        v.position.x += x;
        v.position.y += y;
        Color32 c = shadow;
        // Alphas multiply on a 0 to 255 scale: shadow 128 with vertex 128 gives 128 * 128 / 255 =
        // 64.
        if (useGraphicAlpha_) c.a = static_cast<uint8_t>(c.a * verts[static_cast<size_t>(i)].color.a / 255);
        v.color = c;
        verts[static_cast<size_t>(i)] = v;
    }
}

void Shadow::ModifyMesh(VertexHelper& vh) {
    if (!isActiveAndEnabled()) return;
    std::vector<UIVertex>& verts = vh.stream();
    ApplyShadow(verts, 0, static_cast<int>(verts.size()), effectDistance_.x, effectDistance_.y);
}

}  // namespace engine
