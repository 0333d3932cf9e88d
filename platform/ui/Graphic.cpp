/*
 * Keeps a graphic's triangle mesh up to date and decides whether its filters let a pointer hit
 * through. Changes set a dirty flag and queue the graphic for rebuild, or mark its rectangle for
 * layout. Rebuild fills the mesh through OnPopulateMesh, then lets the object's mesh modifiers
 * alter it; vertices() does the same on demand when the mesh is stale.
 */
#include "platform/ui/Graphic.h"

#include "platform/engine/GameCall.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasUpdateRegistry.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace engine {

ENGINE_REGISTER_TYPE(Graphic)

void Graphic::Reflect(TypeBuilder<Graphic>& t) {
    t.Field("color", &Graphic::color_);
    t.Field("material", &Graphic::material_);
    t.Field("raycastTarget", &Graphic::raycastTarget_);
    t.Field("maskable", &Graphic::maskable_);
}

void Graphic::SetColor(const Color& c) {
    if (color_ == c) return;
    color_ = c;
    SetVerticesDirty();
}

Canvas* Graphic::canvas() const {
    return GetComponentInParent<Canvas>();
}

RectTransform* Graphic::rectTransform() const {
    return RectTransform::Of(this);
}

void Graphic::CrossFadeAlpha(float alpha, float, bool) {
    // Duration is ignored: the end value applies at once, and neither color_ nor the mesh changes.
    rendererAlpha_ = alpha;
}

void Graphic::CrossFadeColor(const Color& target, float, bool, bool useAlpha) {
    // Without useAlpha the current alpha is kept: fading from alpha 0.8 to (1, 0, 0, 0.2) gives
    // (1, 0, 0, 0.8).
    crossFadeColor_ = useAlpha ? target : Color(target.r, target.g, target.b, crossFadeColor_.a);
}

void Graphic::SetVerticesDirty() {
    verticesDirty_ = true;
    // An inactive graphic keeps only the flag; OnEnable queues it later.
    if (isActiveAndEnabled()) CanvasUpdateRegistry::RegisterGraphicRebuild(this);
}

void Graphic::SetLayoutDirty() {
    if (isActiveAndEnabled()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void Graphic::SetAllDirty() {
    SetLayoutDirty();
    SetVerticesDirty();
}

void Graphic::OnEnable() {
    SetAllDirty();
}

void Graphic::OnDisable() {
    // Bypasses SetLayoutDirty, whose active check could swallow the request while the component is
    // being disabled.
    if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

const std::vector<UIVertex>& Graphic::vertices() {
    const RectTransform* rt = rectTransform();
    // The version check catches rectangle changes that never went through SetVerticesDirty.
    if (verticesDirty_ || (rt && rt->rectVersion() != builtRectVersion_)) Rebuild();
    return vertices_;
}

void Graphic::Rebuild() {
    // The last mesh's storage is built into again: every changed graphic rebuilds each frame.
    VertexHelper vh;
    vh.stream().swap(vertices_);
    vh.Clear();
    GameCall::Run(this, "OnPopulateMesh", [&] { OnPopulateMesh(vh); });
    // By index rather than a copied list: every changed graphic rebuilds each frame.
    const GameObject* g = gameObject();
    for (int i = 0; i < g->componentCount(); ++i) {
        Component* c = g->GetComponentAtIndex(i);
        // Modifiers run in component order, each on the result of the one before, so reordering
        // components can change the mesh.
        auto* modifier = CachedCast<IMeshModifier>(c);
        if (!modifier) continue;
        const Behaviour* behaviour = c->AsBehaviour();
        if (!behaviour || behaviour->enabled()) GameCall::Run(c, "ModifyMesh", [&] { modifier->ModifyMesh(vh); });
    }
    vertices_ = std::move(vh.stream());
    verticesDirty_ = false;
    const RectTransform* rt = rectTransform();
    builtRectVersion_ = rt ? rt->rectVersion() : -1;
}

Rect Graphic::GetPixelAdjustedRect() const {
    const RectTransform* rt = rectTransform();
    return rt ? rt->rect() : Rect{};
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
    const Rect r = GetPixelAdjustedRect();
    // Corners run from bottom left through top left and top right to bottom right.
    vh.AddQuad({Vector3(r.xMin(), r.yMin(), 0), Vector3(r.xMin(), r.yMax(), 0), Vector3(r.xMax(), r.yMax(), 0),
                Vector3(r.xMax(), r.yMin(), 0)},
               Color32(color_));
}

bool Graphic::Raycast(Vector2 screenPoint, Camera* eventCamera) {
    // The rectangle itself is not tested here; GraphicRaycaster does that before calling.
    if (!isActiveAndEnabled() || !CanvasGroup::AllowsRaycasts(gameObject())) return false;
    // Starts at the graphic's own object, so its own filters count too, and a single veto is
    // enough.
    for (Transform* t = transform(); t; t = t->parent()) {
        for (Component* c : t->gameObject()->GetComponents<Component>()) {
            if (const Behaviour* behaviour = c->AsBehaviour(); behaviour && !behaviour->isActiveAndEnabled()) continue;
            auto* filter = CachedCast<ICanvasRaycastFilter>(c);
            // A filter that throws has no say.
            bool valid = true;
            if (filter)
                GameCall::Run(c, "IsRaycastLocationValid",
                              [&] { valid = filter->IsRaycastLocationValid(screenPoint, eventCamera); });
            if (!valid) return false;
        }
        // A canvas with its own sorting ends the walk: what lies above it draws separately.
        if (Canvas* cv = t->gameObject()->GetComponent<Canvas>(); cv && cv->overrideSorting()) break;
    }
    return true;
}

}  // namespace engine
