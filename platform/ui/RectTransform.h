#pragma once

#include "platform/engine/Rect.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

#include <array>
#include <cstdint>
#include <functional>

namespace engine {

class Camera;

// A transform laid out inside its parent's rectangle:
//   size     = parentSize * (anchorMax - anchorMin) + sizeDelta
//   local xy = parentRect.min + parentSize * lerp(anchorMin, anchorMax, pivot) + anchoredPosition
//   rect     = (-pivot * size, size)
// The local position stays the stored truth, so plain transform moves and anchored moves agree; a change of
// this rectangle re-places the children so that their anchored positions hold.
class RectTransform : public Transform {
public:
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 v);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v);

    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 v);
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 v);

    // Writing an offset moves position and size together, keeping the opposite edge in place.
    Vector2 offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot_; }
    void SetOffsetMin(Vector2 v);
    Vector2 offsetMax() const { return anchoredPosition() + sizeDelta_ * (Vector2::one() - pivot_); }
    void SetOffsetMax(Vector2 v);

    Rect rect() const;
    Vector2 size() const;
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Corners ordered bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;
    void GetWorldCorners(Vector3 (&corners)[4]) const;

    // The parent's rectangle, or an empty one at the origin without a rect parent.
    Rect parentRect() const;
    RectTransform* parentRectTransform() const;

    // Bumped whenever this rectangle's size or placement changes, for layout and graphic caches.
    int rectVersion() const { return rectVersion_; }

    // Looks the rect transform of a component's object up; nullptr when it has a plain transform.
    static RectTransform* Of(const Component* c);

    static void Reflect(TypeBuilder<RectTransform>& t);

protected:
    void OnTransformParentChanged() override;

private:
    friend class CanvasUpdateRegistry;

    Vector2 AnchorReference(const Rect& parent) const;
    Vector2 SizeIn(const Rect& parent) const;
    // Runs a change of this rectangle while keeping every child's anchored position.
    void ChangeRect(const std::function<void()>& change);
    void SetLocalXY(Vector2 xy);
    // Places the object from the stored anchored position the first time it is looked at (after loading).
    void EnsureApplied() const;
    void ApplyAnchored(Vector2 anchored);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    // The anchored position as last applied or read, with the local position and parent it was taken under:
    // a re-parent that kept the local position keeps the anchored one instead, as laid-out UI expects.
    mutable Vector2 anchoredPosition_;
    mutable Vector3 shadowLocal_;
    mutable Ref<Transform> shadowParent_;
    mutable bool applied_ = false;
    int rectVersion_ = 0;
    std::uint32_t layoutQueuedIn_ = 0;  // the registry's layout queue this root is in, if it is the current one
};

}  // namespace engine
