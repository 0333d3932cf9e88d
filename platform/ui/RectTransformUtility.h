#pragma once

#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace engine {

class Camera;
class RectTransform;

// Screen-space helpers. A null camera means an overlay canvas, whose world units are screen pixels.
struct RectTransformUtility {
    // The point where the screen ray meets the rectangle's plane, in its local coordinates; false when the ray
    // runs parallel to the plane.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* cam,
                                                   Vector2& localPoint);
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* cam,
                                                   Vector3& worldPoint);
    // Inclusive of the edges.
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint, const Camera* cam);
    static Vector2 WorldToScreenPoint(const Camera* cam, const Vector3& worldPoint);
    // The screen point of the rectangle's centre, as seen by its canvas's camera.
    static Vector2 ScreenCenterOf(const RectTransform* rect);
};

}  // namespace engine
