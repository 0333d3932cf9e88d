/*
 * Collects the graphics under a screen point on behalf of one raycaster. It walks the graphics
 * below the root canvas, passes over those it does not own or that the point misses, and appends
 * the rest with their sort keys. EventSystem then uses those keys to order the hits of all
 * raycasters together.
 */
#include "platform/ui/GraphicRaycaster.h"

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SortingLayer.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasUpdateRegistry.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace engine {

ENGINE_REGISTER_TYPE(GraphicRaycaster)

void GraphicRaycaster::Reflect(TypeBuilder<GraphicRaycaster>& t) {
    t.Field("ignoreReversedGraphics", &GraphicRaycaster::ignoreReversedGraphics);
}

void GraphicRaycaster::Awake() {
    CanvasUpdateRegistry::EnsureInstalled();
}

Canvas* GraphicRaycaster::canvas() const {
    return GetComponent<Canvas>();
}

void GraphicRaycaster::Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) {
    Canvas* own = canvas();
    if (!own || !isActiveAndEnabled()) return;
    const Canvas* root = own->rootCanvas();
    Camera* cam = own->eventCamera();
    // No event camera means the canvas counts as an overlay, which sorts above camera hits.
    const bool overlay = cam == nullptr;
    // Pre-order over the root canvas gives the draw order inside it; later entries draw on top.
    const std::vector<Graphic*> all = root->GetComponentsInChildren<Graphic>();
    for (size_t i = 0; i < all.size(); ++i) {
        Graphic* g = all[i];
        if (!g->raycastTarget() || !g->isActiveAndEnabled()) continue;
        const GraphicRaycaster* nearest = g->GetComponentInParent<GraphicRaycaster>();
        // Raycasters under one root walk the same list; this ownership test keeps a graphic from
        // being reported twice.
        if (nearest != this) continue;
        RectTransform* rt = g->rectTransform();
        if (!rt || !RectTransformUtility::RectangleContainsScreenPoint(rt, screenPoint, cam)) continue;
        if (!g->Raycast(screenPoint, cam)) continue;
        const Canvas* sorting = g->canvas() ? g->canvas()->sortingCanvas() : root;
        RaycastResult r;
        r.gameObject = g->gameObject();
        r.module = this;
        r.overlay = overlay;
        r.cameraDepth = cam ? cam->depth : 0.0f;
        r.sortingLayer = SortingLayer::GetLayerValueFromName(sorting->sortingLayerName());
        r.sortingOrder = sorting->sortingOrder();
        // The index counts skipped graphics as well, so depths from different raycasters under one
        // root stay comparable: the fourth graphic gets 3 whichever of them reports it.
        r.depth = static_cast<int>(i);
        r.screenPosition = screenPoint;
        r.worldPosition = rt->position();
        r.distance = cam ? (rt->position() - cam->transform()->position()).magnitude() : 0.0f;
        results.push_back(r);
    }
}

}  // namespace engine
