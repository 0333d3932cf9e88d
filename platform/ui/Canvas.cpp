/*
 * Sizes and places a root canvas over the screen or its camera's view, and answers which ancestor
 * canvas decides scale, sorting and event camera. Setters that affect placement call
 * UpdateRootRect at once, and ForceUpdateCanvases repeats it for every enabled canvas before
 * running the queued layout and graphic work. Nested and world-space canvases keep whatever
 * rectangle they have, and nested ones read their scale factor and event camera from the root.
 */
#include "platform/ui/Canvas.h"

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SortingLayer.h"
#include "platform/engine/SpareVectors.h"
#include "platform/engine/Transform.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/CanvasUpdateRegistry.h"
#include "platform/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER_TYPE(Canvas)

void Canvas::Reflect(TypeBuilder<Canvas>& t) {
    t.Field("renderMode", &Canvas::renderMode_);
    t.Field("worldCamera", &Canvas::worldCamera_);
    t.Field("planeDistance", &Canvas::planeDistance_);
    t.Field("sortingLayerName", &Canvas::sortingLayerName_);
    t.Field("sortingOrder", &Canvas::sortingOrder_);
    t.Field("overrideSorting", &Canvas::overrideSorting_);
    t.Field("pixelPerfect", &Canvas::pixelPerfect_);
    t.Field("scaleFactor", &Canvas::scaleFactor_);
    t.Field("referencePixelsPerUnit", &Canvas::referencePixelsPerUnit_);
}

void Canvas::Awake() {
    CanvasUpdateRegistry::EnsureInstalled();
}

void Canvas::OnEnable() {
    UpdateRootRect();
}

void Canvas::SetRenderMode(RenderMode m) {
    renderMode_ = m;
    UpdateRootRect();
}

void Canvas::SetWorldCamera(Camera* c) {
    worldCamera_ = c;
    UpdateRootRect();
}

void Canvas::SetPlaneDistance(float d) {
    planeDistance_ = d;
    UpdateRootRect();
}

int Canvas::sortingLayerID() const {
    return SortingLayer::NameToID(sortingLayerName_);
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    return root == this ? scaleFactor_ : root->scaleFactor();
}

void Canvas::SetScaleFactor(float f) {
    // UpdateRootRect divides by the factor, so zero and negative values are dropped and the old
    // one stays.
    if (f <= 0 || f == scaleFactor_) return;
    scaleFactor_ = f;
    UpdateRootRect();
}

bool Canvas::isRootCanvas() const {
    const Transform* p = transform()->parent();
    return !p || !p->gameObject()->GetComponentInParent<Canvas>();
}

Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    for (Transform* t = transform()->parent(); t; t = t->parent()) {
        // The walk goes on to the top of the hierarchy, so the outermost canvas found wins, not
        // the nearest.
        if (Canvas* c = t->gameObject()->GetComponent<Canvas>()) root = c;
    }
    return root;
}

const Canvas* Canvas::sortingCanvas() const {
    for (Transform* t = transform(); t; t = t->parent()) {
        Canvas* c = t->gameObject()->GetComponent<Canvas>();
        if (c && (c->overrideSorting() || c->isRootCanvas())) return c;
    }
    return this;
}

Camera* Canvas::eventCamera() const {
    const Canvas* root = rootCanvas();
    if (root->renderMode_ == RenderMode::ScreenSpaceOverlay) return nullptr;
    // Null here when no camera is set, which matches UpdateRootRect placing such a canvas in
    // screen pixels.
    if (root->renderMode_ == RenderMode::ScreenSpaceCamera) return root->worldCamera_.get();
    return root->worldCamera_ ? root->worldCamera_.get() : Camera::main();
}

void Canvas::UpdateRootRect() {
    if (!isRootCanvas() || renderMode_ == RenderMode::WorldSpace) return;
    RectTransform* rt = RectTransform::Of(this);
    if (!rt) return;
    const float sw = static_cast<float>(Screen::width());
    const float sh = static_cast<float>(Screen::height());
    if (const CanvasScaler* scaler = GetComponent<CanvasScaler>(); scaler && scaler->enabled()) {
        // Written straight to the field, since SetScaleFactor would call back into this method. An
        // enabled scaler therefore replaces any factor set by hand.
        scaleFactor_ = scaler->ComputeScaleFactor(sw, sh);
    }
    const float f = scaleFactor_;
    // With both anchors at one point the size delta is the whole size, and the centred pivot makes
    // the position below the rectangle's centre.
    rt->SetAnchorMin(Vector2::zero());
    rt->SetAnchorMax(Vector2::zero());
    rt->SetPivot(Vector2(0.5f, 0.5f));
    Camera* cam = renderMode_ == RenderMode::ScreenSpaceCamera ? worldCamera_.get() : nullptr;
    if (!cam) {
        // Overlay: canvas units are screen pixels divided by the scale factor.
        rt->SetSizeDelta(Vector2(sw / f, sh / f));
        // On a 1440 x 2160 screen at factor 2 the size is 720 x 1080 units, and scaling by 2
        // covers the screen again.
        rt->SetLocalScale(Vector3(f, f, f));
        rt->SetRotation(Quaternion::identity());
        rt->SetPosition(Vector3(sw * 0.5f, sh * 0.5f, 0));
        return;
    }
    const Rect px = cam->pixelRect();
    rt->SetSizeDelta(Vector2(px.width / f, px.height / f));
    const Vector3 center = cam->ViewportToWorldPoint(Vector3(0.5f, 0.5f, planeDistance_));
    const Vector3 top = cam->ViewportToWorldPoint(Vector3(0.5f, 1.0f, planeDistance_));
    // Centre to top is half the view's height at the plane distance. If that is 5 world units and
    // the view is 1000 pixels high, a pixel is 0.01 units; at factor 2 the scale is 0.02 and the
    // 500-unit height spans 10 world units.
    const float worldPerPixel = px.height > 0 ? (top - center).magnitude() * 2.0f / px.height : 1.0f;
    const float s = worldPerPixel * f;
    rt->SetLocalScale(Vector3(s, s, s));
    rt->SetRotation(cam->transform()->rotation());
    rt->SetPosition(center);
}

void Canvas::UpdateAllRootRects() {
    ScratchVector<Canvas*> canvases;
    FindObjectsOfType(false, *canvases);
    for (Canvas* c : *canvases) {
        if (c->isActiveAndEnabled()) c->UpdateRootRect();
    }
}

void Canvas::ForceUpdateCanvases() {
    // Rectangles come first so that the layout rebuilds measure against the current screen size.
    UpdateAllRootRects();
    CanvasUpdateRegistry::PerformUpdate();
}

}  // namespace engine
