/*
 * Declares a component that moves a content rectangle within a viewport in answer to pointer drags
 * and scroll events, and that expresses its place as a fraction per axis. The plain option setters
 * only store their value, while the two per-axis position setters share one routine that takes an
 * axis index. Velocity can be read, set and cleared from outside, and it is held apart from the
 * dragging flag. View and content bounds are kept as cached boxes that const queries may refresh,
 * next to a second pair that const methods cannot alter.
 */
#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEvent.h"

namespace engine {

// Drags its content inside the viewport. After a release the content glides on (inertia) and springs back
// inside the bounds (elastic); both run in LateUpdate on unscaled time.
class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    RectTransform* content() const { return content_.get(); }
    // Only replaces the reference; velocity, drag state and cached bounds stay as they were for
    // the previous content.
    void SetContent(RectTransform* c) { content_ = c; }
    RectTransform* viewport() const { return viewport_.get(); }
    void SetViewport(RectTransform* v) { viewport_ = v; }
    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool v) { horizontal_ = v; }
    bool vertical() const { return vertical_; }
    void SetVertical(bool v) { vertical_ = v; }
    MovementType movementType() const { return movementType_; }
    void SetMovementType(MovementType m) { movementType_ = m; }
    float elasticity() const { return elasticity_; }
    void SetElasticity(float v) { elasticity_ = v; }
    bool inertia() const { return inertia_; }
    void SetInertia(bool v) { inertia_ = v; }
    float decelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float v) { decelerationRate_ = v; }
    float scrollSensitivity() const { return scrollSensitivity_; }
    void SetScrollSensitivity(float v) { scrollSensitivity_ = v; }
    Vector2 velocity() const { return velocity_; }
    // Stored as given, with no clamping here against the bounds or the enabled axes.
    void SetVelocity(Vector2 v) { velocity_ = v; }
    bool IsDragging() const { return dragging_; }
    // Hands out the member itself so that callers can add listeners; the reference is good only as
    // long as this component lives.
    UiEvent<Vector2>& onValueChanged() { return onValueChanged_; }

    // 0 at the left/bottom end of the content, 1 at the right/top end.
    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 v);
    float horizontalNormalizedPosition() const;
    // Axis 0 is x and axis 1 is y, the same numbering that the vertical setter below relies on.
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPositionOnAxis(v, 0); }
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPositionOnAxis(v, 1); }
    // Clears the speed only; a drag in progress stays in progress because dragging_ is not
    // touched.
    void StopMovement() { velocity_ = Vector2::zero(); }
    // Moves the content together with the drag's start and the last frame's position, so a drag or a glide in
    // progress goes on unbroken.
    void MoveContent(Vector2 delta);
    RectTransform* viewRect() const;

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

    static void Reflect(TypeBuilder<ScrollRect>& t);

protected:
    void OnDisable() override;
    void LateUpdate() override;

private:
    // An axis-aligned rectangle held by its corners: min (-50, -20) and max (50, 20) give a size
    // of (100, 40).
    struct Box {
        Vector2 min;
        Vector2 max;
        Vector2 size() const { return max - min; }
        // Goes by the corners, so a box that moved without changing size counts as different.
        bool operator==(const Box& o) const { return min == o.min && max == o.max; }
    };

    // Being const, it can write only the two mutable boxes, viewBounds_ and contentBounds_.
    void UpdateBounds() const;
    Box ContentBounds() const;
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedPositionOnAxis(float value, int axis);
    // Static, so the result depends on the two arguments alone and not on the scroll state.
    static float RubberDelta(float overStretching, float viewSize);
    void UpdatePrevData();

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = 1.0f;
    UiEvent<Vector2> onValueChanged_;

    Vector2 velocity_;
    bool dragging_ = false;
    bool scrolling_ = false;
    Vector2 pointerStartLocalCursor_;
    Vector2 contentStartPosition_;
    // Mutable because const getters such as normalizedPosition() need current bounds and may have
    // to refresh them while answering.
    mutable Box viewBounds_;
    mutable Box contentBounds_;
    // Not mutable, unlike the pair above: reading a position can never overwrite the remembered
    // boxes.
    Box prevViewBounds_;
    Box prevContentBounds_;
    Vector2 prevPosition_;
};

}  // namespace engine
