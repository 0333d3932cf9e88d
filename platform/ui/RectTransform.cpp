/*
 * Computes rectangles from anchors, pivot and size delta, and keeps the anchored position and the
 * transform's local position in step. Sizes are worked out on demand from the parent chain and not
 * stored. Each placement records the local position and parent it was made under; a later read
 * that finds either changed derives the anchored position afresh. Setters that alter the rectangle
 * go through ChangeRect, which places this object again and then its rect children, down the tree.
 */
#include "platform/ui/RectTransform.h"

#include "platform/engine/GameObject.h"

#include <vector>

namespace engine {

ENGINE_REGISTER_TYPE(RectTransform)

// Through the setters, so a loaded or copied rectangle places itself and its children at once.
void RectTransform::Reflect(TypeBuilder<RectTransform>& t) {
    t.Property("anchorMin", &RectTransform::anchorMin, &RectTransform::SetAnchorMin);
    t.Property("anchorMax", &RectTransform::anchorMax, &RectTransform::SetAnchorMax);
    t.Property("pivot", &RectTransform::pivot, &RectTransform::SetPivot);
    t.Property("sizeDelta", &RectTransform::sizeDelta, &RectTransform::SetSizeDelta);
    t.Property("anchoredPosition", &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition);
}

RectTransform* RectTransform::Of(const Component* c) {
    return c ? CachedCast<RectTransform>(c->transform()) : nullptr;
}

RectTransform* RectTransform::parentRectTransform() const {
    return CachedCast<RectTransform>(parent());
}

Rect RectTransform::parentRect() const {
    const RectTransform* p = parentRectTransform();
    return p ? p->rect() : Rect{};
}

// The point in the parent's space that the anchored position is measured from. For a parent
// running from -100 to 100, anchors 0 and 1 with pivot 0.5 give 0, while both anchors at 1 give
// 100. Unclamped, so a pivot outside 0 to 1 extends past the anchors.
Vector2 RectTransform::AnchorReference(const Rect& parent) const {
    const Vector2 anchor(Mathf::LerpUnclamped(anchorMin_.x, anchorMax_.x, pivot_.x),
                         Mathf::LerpUnclamped(anchorMin_.y, anchorMax_.y, pivot_.y));
    return parent.min() + parent.size() * anchor;
}

// A parent width of 200, anchors 0.25 and 0.75 and a delta of 20 give 120. With joined anchors the
// delta alone is the size.
Vector2 RectTransform::SizeIn(const Rect& parent) const {
    return parent.size() * (anchorMax_ - anchorMin_) + sizeDelta_;
}

// A size is its parent's scaled by the anchors' span, plus its own delta: worked from the top of the chain down
// in a loop (the same arithmetic, in the same order, as asking each parent's rect in turn), since texts and
// anchored placements ask it of deep UI trees many times a frame.
Vector2 RectTransform::size() const {
    constexpr int kDepth = 32;
    const RectTransform* chain[kDepth];
    int n = 0;
    for (const RectTransform* r = this; r; r = r->parentRectTransform()) {
        // Each such call hands over to the parent's size(), one link shorter, until the rest of
        // the chain fits the array.
        if (n == kDepth) return SizeIn(parentRect());  // deeper than any real tree: the plain recursion
        chain[n++] = r;
    }
    // The top of the chain has no rect parent, so it starts from the same empty size that
    // parentRect() gives it.
    Vector2 s = Rect{}.size();
    while (n > 0) s = chain[--n]->SizeIn(Rect(Vector2(), s));
    return s;
}

Rect RectTransform::rect() const {
    const Vector2 s = size();
    // The pivot is the origin: a 100x40 size with pivot (0.5, 0) spans -50 to 50 in x and 0 to 40
    // in y.
    return Rect(-pivot_ * s, s);
}

void RectTransform::EnsureApplied() const {
    if (applied_) return;
    // Set before placing, so a call that comes back here meanwhile returns at once.
    applied_ = true;
    // A zero local position counts as not yet placed, and the stored anchored position is applied
    // instead.
    if (!(localPosition() == Vector3::zero())) {
        // Placed as a plain transform before anything read it as a rectangle: that placement holds.
        anchoredPosition_ = localPosition().xy() - AnchorReference(parentRect());
        shadowLocal_ = localPosition();
        shadowParent_ = parent();
        return;
    }
    const_cast<RectTransform*>(this)->ApplyAnchored(anchoredPosition_);
}

void RectTransform::SetLocalXY(Vector2 xy) {
    const Vector3 lp = localPosition();
    SetLocalPosition(Vector3(xy.x, xy.y, lp.z));
}

void RectTransform::ApplyAnchored(Vector2 anchored) {
    applied_ = true;
    SetLocalXY(AnchorReference(parentRect()) + anchored);
    anchoredPosition_ = anchored;
    // Read back rather than computed, so later comparisons are against what the transform really
    // holds, z included.
    shadowLocal_ = localPosition();
    shadowParent_ = parent();
}

Vector2 RectTransform::anchoredPosition() const {
    EnsureApplied();
    const Vector3 lp = localPosition();
    if (!(lp == shadowLocal_) || shadowParent_.get() != parent()) {
        // Moved as a plain transform since: the local position is the truth.
        anchoredPosition_ = lp.xy() - AnchorReference(parentRect());
        shadowLocal_ = lp;
        shadowParent_ = parent();
    }
    return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    EnsureApplied();
    ApplyAnchored(v);
}

Vector3 RectTransform::anchoredPosition3D() const {
    const Vector2 a = anchoredPosition();
    return Vector3(a.x, a.y, localPosition().z);
}

void RectTransform::SetAnchoredPosition3D(Vector3 v) {
    const Vector3 lp = localPosition();
    // Writing z first lets the placement below record it. Written afterwards, it would look like
    // an outside move to the next anchoredPosition() call.
    SetLocalPosition(Vector3(lp.x, lp.y, v.z));
    SetAnchoredPosition(v.xy());
}

// Reads this rectangle's and its children's anchored positions, runs the change, then places
// everything again from those values. If the parent's right edge moves from 100 to 150, a child
// anchored there at -10 goes from local x 90 to 140.
void RectTransform::ChangeRect(const std::function<void()>& change) {
    EnsureApplied();
    const Vector2 own = anchoredPosition();
    struct Kept {
        RectTransform* child;
    };
    std::vector<Kept> kept;
    for (int i = 0; i < childCount(); ++i) {
        if (auto* c = CachedCast<RectTransform>(GetChild(i))) {
            // Called for its side effect: a child moved as a plain transform gets its anchored
            // position worked out against the old rectangle. After the change the same read would
            // use the new one and give another value.
            c->anchoredPosition();
            kept.push_back({c});
        }
    }
    change();
    ApplyAnchored(own);
    ++rectVersion_;
    // Each child keeps the anchored position captured above (read before this rectangle changed).
    for (const Kept& k : kept) k.child->ChangeRect([] {});
}

void RectTransform::SetAnchorMin(Vector2 v) {
    // Equal values stop here in all four setters, which saves walking the whole subtree.
    if (v == anchorMin_) return;
    ChangeRect([&] { anchorMin_ = v; });
}

void RectTransform::SetAnchorMax(Vector2 v) {
    if (v == anchorMax_) return;
    ChangeRect([&] { anchorMax_ = v; });
}

void RectTransform::SetPivot(Vector2 v) {
    if (v == pivot_) return;
    ChangeRect([&] { pivot_ = v; });
}

void RectTransform::SetSizeDelta(Vector2 v) {
    if (v == sizeDelta_) return;
    ChangeRect([&] { sizeDelta_ = v; });
}

// With pivot 0.5, delta 100 and position 0, the offsets are -50 and 50. Setting the minimum to -30
// makes the delta 80 and the position 10, so the maximum stays 50.
void RectTransform::SetOffsetMin(Vector2 v) {
    const Vector2 offset = v - offsetMin();
    const Vector2 pos = anchoredPosition();
    SetSizeDelta(sizeDelta_ - offset);
    SetAnchoredPosition(pos + offset * (Vector2::one() - pivot_));
}

void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 offset = v - offsetMax();
    const Vector2 pos = anchoredPosition();
    SetSizeDelta(sizeDelta_ + offset);
    // The mirror of SetOffsetMin: growth is shared out by the pivot itself, which holds the
    // minimum edge still.
    SetAnchoredPosition(pos + offset * pivot_);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float value) {
    const int i = static_cast<int>(axis);
    const Rect pr = parentRect();
    Vector2 d = sizeDelta_;
    // Takes off what the anchors already supply: a width of 150 in a parent of 200 with anchors 0
    // and 1 needs a delta of -50.
    d[i] = value - pr.size()[i] * (anchorMax_[i] - anchorMin_[i]);
    SetSizeDelta(d);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float value) {
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    // The y axis points up, so top is the far end, like right.
    const bool end = edge == Edge::Top || edge == Edge::Right;
    const float anchor = end ? 1.0f : 0.0f;
    Vector2 aMin = anchorMin_;
    Vector2 aMax = anchorMax_;
    aMin[axis] = anchor;
    aMax[axis] = anchor;
    SetAnchorMin(aMin);
    SetAnchorMax(aMax);
    Vector2 d = sizeDelta_;
    d[axis] = value;
    SetSizeDelta(d);
    Vector2 pos = anchoredPosition();
    // The other axis keeps the position just read. For the top edge, inset 10, height 40 and pivot
    // 0.5 give -30, which puts the upper edge at -10; from the left the same numbers give 30 and
    // an edge at 10.
    pos[axis] = end ? -inset - value * (1.0f - pivot_[axis]) : inset + value * pivot_[axis];
    SetAnchoredPosition(pos);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vector3(r.xMin(), r.yMin(), 0), Vector3(r.xMin(), r.yMax(), 0), Vector3(r.xMax(), r.yMax(), 0),
            Vector3(r.xMax(), r.yMin(), 0)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    // rect() does not place the object, so a freshly loaded one has to be placed before its
    // corners are transformed.
    EnsureApplied();
    std::array<Vector3, 4> c = GetLocalCorners();
    for (Vector3& v : c) v = TransformPoint(v);
    return c;
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const {
    const std::array<Vector3, 4> c = GetWorldCorners();
    for (size_t i = 0; i < 4; ++i) corners[i] = c[i];
}

void RectTransform::OnTransformParentChanged() {
    if (!applied_) {
        EnsureApplied();
        return;
    }
    if (localPosition() == shadowLocal_) {
        // The local position was kept: keep the anchored position under the new parent instead.
        ApplyAnchored(anchoredPosition_);
    } else {
        // The local position was changed along with the parent: it stands, and the anchored
        // position is worked out from it under the new parent.
        shadowParent_ = nullptr;
        anchoredPosition();
    }
    ++rectVersion_;
}

}  // namespace engine
