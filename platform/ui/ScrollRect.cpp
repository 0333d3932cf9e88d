/*
 * Moves a content rectangle behind a viewport by drag, wheel, inertia and an elastic pull back to
 * the edges. The pointer handlers set the content's position directly, and LateUpdate then glides
 * or springs it, derives the velocity from the movement since the last frame and reports changes.
 * The limits come from viewBounds_ and contentBounds_, cached in the view's local space.
 * UpdateBounds therefore has to run after the content moves and before CalculateOffset is used.
 */
#include "platform/ui/ScrollRect.h"

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Time.h"
#include "platform/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

namespace engine {

ENGINE_REGISTER_TYPE(ScrollRect)

void ScrollRect::Reflect(TypeBuilder<ScrollRect>& t) {
    t.Field("content", &ScrollRect::content_);
    t.Field("viewport", &ScrollRect::viewport_);
    t.Field("horizontal", &ScrollRect::horizontal_);
    t.Field("vertical", &ScrollRect::vertical_);
    t.Field("movementType", &ScrollRect::movementType_);
    t.Field("elasticity", &ScrollRect::elasticity_);
    t.Field("inertia", &ScrollRect::inertia_);
    t.Field("decelerationRate", &ScrollRect::decelerationRate_);
    t.Field("scrollSensitivity", &ScrollRect::scrollSensitivity_);
    t.Field("onValueChanged", &ScrollRect::onValueChanged_);
}

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport_.get()) return v;
    return RectTransform::Of(this);
}

// Drops the drag and the glide, so neither resumes when the component is enabled again.
void ScrollRect::OnDisable() {
    dragging_ = scrolling_ = false;
    velocity_ = Vector2::zero();
}

// The content's corners in the view's space, widened to the view where the content is smaller.
ScrollRect::Box ScrollRect::ContentBounds() const {
    const RectTransform* c = content_.get();
    const RectTransform* view = viewRect();
    if (!c || !view) return {};
    Vector2 lo(Mathf::Infinity, Mathf::Infinity);
    Vector2 hi(Mathf::NegativeInfinity, Mathf::NegativeInfinity);
    // Taking the minimum and maximum over the corners gives an upright box even when the content
    // is rotated.
    for (const Vector3& w : c->GetWorldCorners()) {
        const Vector2 p = view->InverseTransformPoint(w).xy();
        lo = Vector2::Min(lo, p);
        hi = Vector2::Max(hi, p);
    }
    Vector2 size = hi - lo;
    Vector2 center = (hi + lo) * 0.5f;
    const Vector2 excess = viewBounds_.size() - size;
    const Vector2 pivot = c->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        if (excess[axis] > 0) {
            // Places the added room according to the pivot. Content from -100 to 0 in a view from
            // -300 to 0 with pivot y 1 has an excess of 200: the centre goes from -50 to -150 and
            // the box becomes -300 to 0, so the top edge stays put.
            center[axis] -= excess[axis] * (pivot[axis] - 0.5f);
            size[axis] = viewBounds_.size()[axis];
        }
    }
    return {center - size * 0.5f, center + size * 0.5f};
}

void ScrollRect::UpdateBounds() const {
    const RectTransform* view = viewRect();
    const Rect r = view ? view->rect() : Rect{};
    // Must be set before ContentBounds runs, which widens the content to this box.
    viewBounds_ = {r.min(), r.max()};
    contentBounds_ = ContentBounds();
}

// Returns the correction that brings the content, once moved by delta, back to covering the view;
// zero when no gap opens or movement is unrestricted. If the content's top would end 20 below the
// view's top, offset.y is 20. The small tolerance keeps rounding from counting as a gap.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted) return offset;
    const Vector2 lo = contentBounds_.min + delta;
    const Vector2 hi = contentBounds_.max + delta;
    if (horizontal_) {
        const float minOffset = viewBounds_.min.x - lo.x;
        const float maxOffset = viewBounds_.max.x - hi.x;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical_) {
        const float minOffset = viewBounds_.min.y - lo.y;
        const float maxOffset = viewBounds_.max.y - hi.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

// Maps a distance past the edge to a smaller one that approaches viewSize without reaching it. For
// 100 past the edge of a view of 300: 1 - 1 / (55 / 300 + 1) is about 0.155, so the content goes
// about 46 past.
float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    return (1 - (1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1))) * viewSize * Mathf::Sign(overStretching);
}

// Keeps the locked axes where they are and refreshes the bounds only after a real move.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content_.get();
    if (!c) return;
    const Vector2 current = c->anchoredPosition();
    if (!horizontal_) position.x = current.x;
    if (!vertical_) position.y = current.y;
    if (position != current) {
        c->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

// Shifts the drag's start and the last frame's position along with the content, so a running drag
// continues from the new place and the jump does not count as velocity. Unlike
// SetContentAnchoredPosition it ignores the axis locks.
void ScrollRect::MoveContent(Vector2 delta) {
    if (!content_) return;
    content_->SetAnchoredPosition(content_->anchoredPosition() + delta);
    contentStartPosition_ += delta;
    prevPosition_ += delta;
    UpdateBounds();
}

// A press stops a gliding list even if no drag follows.
void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    if (e.button == PointerEventData::InputButton::Left) velocity_ = Vector2::zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content_) return;
    UpdateBounds();
    pointerStartLocalCursor_ = Vector2::zero();
    RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position, e.pressEventCamera.get(),
                                                             pointerStartLocalCursor_);
    // OnDrag works from this pair of start values and not from the previous event, so errors do
    // not add up over a long drag.
    contentStartPosition_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || e.button != PointerEventData::InputButton::Left || !content_) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position, e.pressEventCamera.get(),
                                                                  local)) {
        return;
    }
    UpdateBounds();
    Vector2 position = contentStartPosition_ + (local - pointerStartLocalCursor_);
    // The cached bounds belong to the content's present position, so the offset is asked for the
    // difference to it.
    const Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
    // Puts the content fully back inside; the elastic case below then lets part of the overshoot
    // out again.
    position += offset;
    if (movementType_ == MovementType::Elastic) {
        // Past the bounds the content follows the finger less and less.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.size().y);
    }
    SetContentAnchoredPosition(position);
}

// The velocity is kept, and LateUpdate turns it into the glide after release.
void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button == PointerEventData::InputButton::Left) dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content_) return;
    UpdateBounds();
    Vector2 delta = e.scrollDelta;
    delta.y *= -1;
    if (vertical_ && !horizontal_) {
        // A list with one axis takes the stronger wheel component: (3, -1) scrolls a vertical list
        // by 3.
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal_ && !vertical_) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    // Makes the elastic pull back three times slower in the next LateUpdate, which clears the
    // flag.
    if (e.IsScrolling()) scrolling_ = true;
    Vector2 position = content_->anchoredPosition() + delta * scrollSensitivity_;
    // Only clamped movement stops the wheel at the edge; an elastic list may pass it and is pulled
    // back in LateUpdate.
    if (movementType_ == MovementType::Clamped) position += CalculateOffset(position - content_->anchoredPosition());
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content_.get();
    if (!c) return;
    UpdateBounds();
    // Unscaled time keeps the list moving when the game's time scale is slowed or zero.
    const float dt = static_cast<float>(Time::unscaledDeltaTime());
    Vector2 offset = CalculateOffset(Vector2::zero());
    if (!dragging_ && (offset != Vector2::zero() || velocity_ != Vector2::zero()) && dt > 0) {
        Vector2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            // Past an edge the spring replaces inertia on that axis, starting from the current
            // velocity so the change is smooth.
            if (movementType_ == MovementType::Elastic && offset[axis] != 0) {
                float speed = velocity_[axis];
                const float smoothTime = scrolling_ ? elasticity_ * 3.0f : elasticity_;
                position[axis] = Mathf::SmoothDamp(position[axis], position[axis] + offset[axis], speed, smoothTime,
                                                   Mathf::Infinity, dt);
                // The speed fades without quite reaching zero, so a small one is cut off to let
                // the motion end.
                if (std::fabs(speed) < 1) speed = 0;
                velocity_[axis] = speed;
            } else if (inertia_) {
                // The rate is the share of speed left after one second, which makes the glide
                // independent of the frame rate: at 0.25, a speed of 800 is 400 after half a
                // second in one step or in many.
                velocity_[axis] *= std::pow(decelerationRate_, dt);
                if (std::fabs(velocity_[axis]) < 1) velocity_[axis] = 0;
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0;
            }
        }
        if (movementType_ == MovementType::Clamped) {
            // The step itself may cross an edge, so the new position is checked once more.
            offset = CalculateOffset(position - c->anchoredPosition());
            position += offset;
        }
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia_ && dt > 0) {
        const Vector2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
        // Blending evens out jerky pointer movement. With dt 0.02 the weight is 0.2, so 100 moves
        // towards 600 as far as 200. This has to precede UpdatePrevData, which overwrites
        // prevPosition_.
        velocity_ = Vector2::Lerp(velocity_, newVelocity, dt * 10);
    }
    if (!(viewBounds_ == prevViewBounds_) || !(contentBounds_ == prevContentBounds_) ||
        c->anchoredPosition() != prevPosition_) {
        onValueChanged_.Invoke(normalizedPosition());
        // Recorded after the listeners ran, so a move they make through this class does not raise
        // another event next frame.
        UpdatePrevData();
    }
    scrolling_ = false;
}

void ScrollRect::UpdatePrevData() {
    prevPosition_ = content_ ? content_->anchoredPosition() : Vector2::zero();
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
}

// The share of the hidden length lying before the view's left edge: content from -50 to 350 in a
// view from 0 to 300 hides 100 and gives 0.5. Content that fits has no range to divide by and
// yields 0 or 1.
float ScrollRect::horizontalNormalizedPosition() const {
    UpdateBounds();
    const float hidden = contentBounds_.size().x - viewBounds_.size().x;
    if (hidden <= 0.001f) return viewBounds_.min.x > contentBounds_.min.x ? 1.0f : 0.0f;
    return (viewBounds_.min.x - contentBounds_.min.x) / hidden;
}

// Measured from the bottom edges, so 0 shows the content's bottom and 1 its top.
float ScrollRect::verticalNormalizedPosition() const {
    UpdateBounds();
    const float hidden = contentBounds_.size().y - viewBounds_.size().y;
    if (hidden <= 0.001f) return viewBounds_.min.y > contentBounds_.min.y ? 1.0f : 0.0f;
    return (viewBounds_.min.y - contentBounds_.min.y) / hidden;
}

void ScrollRect::SetNormalizedPosition(Vector2 v) {
    SetNormalizedPositionOnAxis(v.x, 0);
    SetNormalizedPositionOnAxis(v.y, 1);
}

// Inverts the getters: finds where the content's lower edge must lie for the value and moves the
// local position by the difference. With the view starting at 0 and 100 hidden, 0.5 puts that edge
// at -50. Values outside 0 to 1 are not clamped here.
void ScrollRect::SetNormalizedPositionOnAxis(float value, int axis) {
    RectTransform* c = content_.get();
    if (!c) return;
    UpdateBounds();
    const float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
    const float targetMin = viewBounds_.min[axis] - value * hidden;
    Vector3 local = c->localPosition();
    const float wanted = local[axis] + targetMin - contentBounds_.min[axis];
    if (std::fabs(local[axis] - wanted) > 0.01f) {
        local[axis] = wanted;
        c->SetLocalPosition(local);
        // Otherwise the remaining glide would carry the content away from the position just set.
        velocity_[axis] = 0;
        UpdateBounds();
    }
}

}  // namespace engine
