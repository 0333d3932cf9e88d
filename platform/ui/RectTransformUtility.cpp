/*
 * Turns screen points into points on a rectangle and back by crossing a ray with the rectangle's
 * plane. The calls build on one another: the containment test uses the local point, which uses the
 * world point, so a null rectangle or a parallel ray makes the whole chain return false. The out
 * parameters are written even then.
 */
#include "platform/ui/RectTransformUtility.h"

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <cmath>

namespace engine {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 sp, const Camera* cam,
                                                              Vector3& world) {
    world = Vector3(sp.x, sp.y, 0);
    if (!rect) return false;
    // Without a camera the ray starts far back at the same x and y and runs straight forward, so
    // an unrotated overlay rectangle is hit at the pixel itself.
    Vector3 origin(sp.x, sp.y, -1000000.0f);
    Vector3 dir = Vector3::forward();
    if (cam) cam->ScreenPointToRay(Vector3(sp.x, sp.y, 0), origin, dir);
    const Vector3 normal = rect->rotation() * Vector3::back();
    const float denom = Vector3::Dot(dir, normal);
    // Guards the division below; world then keeps the screen point with z 0.
    if (std::fabs(denom) < 1e-6f) return false;
    const float t = Vector3::Dot(rect->position() - origin, normal) / denom;
    world = origin + dir * t;
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 sp, const Camera* cam,
                                                              Vector2& local) {
    local = Vector2::zero();
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, sp, cam, world)) return false;
    local = rect->InverseTransformPoint(world).xy();
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 sp, const Camera* cam) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, sp, cam, local)) return false;
    const Rect r = rect->rect();
    // Slack in local units, so rounding in the plane conversion does not drop a point lying on an
    // edge.
    constexpr float kEps = 1e-3f;
    return local.x >= r.xMin() - kEps && local.x <= r.xMax() + kEps && local.y >= r.yMin() - kEps &&
           local.y <= r.yMax() + kEps;
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* cam, const Vector3& world) {
    return cam ? cam->WorldToScreenPoint(world).xy() : world.xy();
}

Vector2 RectTransformUtility::ScreenCenterOf(const RectTransform* rect) {
    if (!rect) return Vector2::zero();
    const Canvas* canvas = rect->GetComponentInParent<Canvas>();
    // With no canvas above it the rectangle is treated as an overlay one.
    const Camera* cam = canvas ? canvas->eventCamera() : nullptr;
    const Rect r = rect->rect();
    return WorldToScreenPoint(cam, rect->TransformPoint(Vector3(r.center().x, r.center().y, 0)));
}

}  // namespace engine
