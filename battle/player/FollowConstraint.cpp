/*
 * Moves a follower along the path its origin flew by consuming recorded path pieces from the
 * oldest end. In the trailing state `Update` adds the origin's step to the front of a ring and
 * takes the same length off the back, so the total recorded length stays constant. `Follow` and
 * `UnFollow` suspend this by changing `mStatus_`, hang the object under the origin and tween it
 * there. When the attach tween completes, the ring is reseeded with one straight piece of
 * `mFixedDistance_`, which sets the gap that later trailing keeps.
 */
#include "battle/player/FollowConstraint.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

#include <cmath>

namespace game {

namespace {

constexpr float kParkedZ = -100;

}  // namespace

void FollowConstraint::Reflect(engine::TypeBuilder<FollowConstraint>& t) {
    t.Field("mFixedDistance_", &FollowConstraint::mFixedDistance_);
    t.Field("mRotateSpeed_", &FollowConstraint::mRotateSpeed_);
}

// A null origin leaves the object where it is, and `Update` then does nothing. Otherwise trailing
// starts with an empty ring: each step is pushed and popped whole, so the object repeats the
// origin's moves and keeps its parked offset.
void FollowConstraint::Init(engine::Transform* origin, float distance) {
    mOrigintransform_ = origin;
    mFixedDistance_ = std::fabs(distance);
    mStatus_ = kTrailing;
    mTransform_ = transform();
    if (!origin) return;
    mOPrePos_ = origin->position();
    // Out of view until it attaches.
    transform()->SetPosition(mOPrePos_ + engine::Vector3(0, 0, kParkedZ));
}

// The copy must go through `TrackAt` while `track_` and `head_` still describe the old ring; only
// then is `head_` reset to 0. Room goes 16, 32, 64 and so on.
void FollowConstraint::Grow() {
    // Twice the room, the order kept from the newest.
    std::vector<Segment> grown(track_.empty() ? 16 : track_.size() * 2);
    for (std::size_t i = 0; i < count_; ++i) grown[i] = TrackAt(i);
    track_ = std::move(grown);
    head_ = 0;
}

void FollowConstraint::PushFront(const Segment& s) {
    if (count_ == track_.size()) Grow();
    // Adding the size before subtracting keeps the unsigned index from wrapping below zero: with
    // `head_` 0 and 16 slots the new head is 15.
    head_ = (head_ + track_.size() - 1) % track_.size();
    track_[head_] = s;
    ++count_;
}

// Needs at least one segment, since `count_ - 1` is unsigned; `Update` checks `count_` first.
FollowConstraint::Segment FollowConstraint::PopBack() {
    const Segment s = TrackAt(count_ - 1);
    --count_;
    return s;
}

void FollowConstraint::PushBack(const Segment& s) {
    if (count_ == track_.size()) Grow();
    track_[(head_ + count_) % track_.size()] = s;
    ++count_;
}

void FollowConstraint::Update() {
    engine::Transform* self = mTransform_.get();
    engine::Transform* origin = mOrigintransform_.get();
    if (mStatus_ != kTrailing || !self || !origin) return;
    const engine::Vector3 p = origin->position();
    const engine::Vector3 d = p - mOPrePos_;
    const float moved = d.magnitude();
    if (moved > 0) {
        PushFront(Segment{moved, d / moved});
        // The follower retraces the path from its oldest end by the distance the origin flew.
        engine::Vector3 at = self->position();
        // Example: the ring holds one piece of 2 and the origin flies 0.5. The new 0.5 goes in
        // front, the 2 is cut to 1.5 and put back, and the follower moves 0.5 along the old piece.
        // The ring still totals 2.
        float remaining = moved;
        while (remaining > 0 && count_ > 0) {
            Segment last = PopBack();
            if (last.length > remaining) {
                last.length -= remaining;
                PushBack(last);
                at = at + last.direction * remaining;
                break;
            }
            at = at + last.direction * last.length;
            remaining -= last.length;
        }
        self->SetPosition(at);
    }
    // Also stored when nothing moved, so each step is measured from the previous frame alone.
    mOPrePos_ = p;
}

void FollowConstraint::Follow(float duration, const engine::Vector3& scale) {
    if (mStatus_ == kAttaching) return;
    mRunningTweener_.Kill();
    // Set before the tween is built, so `Update` stops writing positions that the tween would
    // fight over.
    mStatus_ = kAttaching;
    engine::Transform* self = transform();
    engine::Transform* origin = mOrigintransform_.get();
    if (!origin) return;
    self->SetParent(origin, true);
    auto sequence = engine::Tweens::Sequence();
    float rest = duration;
    const engine::Vector3 local = self->localPosition();
    if (!(local == engine::Vector3::zero())) {
        // A local z within 0.1 of -100 means the object is parked, so it jumps to the origin
        // unseen. From elsewhere it first glides there: with a duration of 1, the glide takes 0.2
        // and the move out to the trailing place 0.8.
        if (std::fabs(local.z - kParkedZ) > 0.1f) {
            sequence.Append(engine::TransformTweens::LocalMove(self, engine::Vector3::zero(), 0.2f * duration));
            rest = 0.8f * duration;
        } else {
            self->SetLocalPosition(engine::Vector3::zero());
        }
    }
    sequence.Append(engine::TransformTweens::LocalMove(self, engine::Vector3(0, -mFixedDistance_, 0), rest));
    // Inserted at time 0, the scaling runs beside the moves instead of after them.
    sequence.Insert(0, engine::TransformTweens::Scale(self, scale, rest));
    engine::Ref<FollowConstraint> ref(this);
    sequence.OnComplete([ref] {
        FollowConstraint* f = ref.get();
        if (!f) return;
        // The object now sits `mFixedDistance_` below the origin, so one upward piece of that
        // length is exactly the path between them. `mOPrePos_` is refreshed too; otherwise the
        // first trailing step would include everything the origin flew during the tween. The
        // parent is dropped before trailing resumes, because a child would be carried by the
        // origin as well as moved by `Update`.
        f->ClearTrack();
        f->PushFront(Segment{f->mFixedDistance_, engine::Vector3::up()});
        if (engine::Transform* o = f->mOrigintransform_.get()) f->mOPrePos_ = o->position();
        f->transform()->SetParent(nullptr, true);
        f->mStatus_ = kTrailing;
    });
    sequence.SetLink(gameObject());
    mRunningTweener_ = sequence;
}

// The object stays a child of the origin once detached. Its final local z is the value `Follow`
// checks to recognise a parked object.
void FollowConstraint::UnFollow(float duration, const engine::Vector3& scale) {
    if (mStatus_ == kDetached) return;
    mRunningTweener_.Kill();
    mStatus_ = kDetached;
    engine::Transform* self = transform();
    engine::Transform* origin = mOrigintransform_.get();
    if (!origin) return;
    self->SetParent(origin, true);
    auto sequence = engine::Tweens::Sequence();
    sequence.Append(engine::TransformTweens::LocalMove(self, engine::Vector3::zero(), duration));
    sequence.Insert(0, engine::TransformTweens::Scale(self, scale, duration));
    engine::Ref<FollowConstraint> ref(this);
    sequence.OnComplete([ref] {
        if (FollowConstraint* f = ref.get()) f->transform()->SetLocalPosition(engine::Vector3(0, 0, kParkedZ));
    });
    sequence.SetLink(gameObject());
    mRunningTweener_ = sequence;
}

}  // namespace game

ENGINE_REGISTER_TYPE(game::FollowConstraint)
