/*
 * Runs a laser in one of three forms: a straight beam cut at the nearest hit, a path bouncing off
 * the screen edges, or a rope of nodes trailing behind the laser. InitBy has to come first, since
 * it picks the form and builds the colliders, segments or nodes for it; the flexible form wins if
 * rebound is set too. Update then works out path, width, collider shape and life in that order,
 * each step using what the earlier ones left in the fields. Contacts come in through
 * TriggerStay2D, which hits a target and puts it on a waiting list that Update empties as
 * intervals run out.
 */
#include "bullets/NormalLaser.h"

#include "bullets/BattleQueries.h"
#include "bullets/FlexibleLaserCollisionCheck.h"
#include "bullets/LaserSupport.h"
#include "bullets/NormalLaserAsset.h"
#include "platform/engine/Log.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Time.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/tween/RendererTweens.h"
#include "platform/tween/Tweens.h"

#include <algorithm>

namespace game {
namespace {

// The inward normal of the screen edge a layer stands for.
bool EdgeNormal(int layer, engine::Vector3& normal) {
    switch (layer) {
        case BattleLayer::eScreenColliderL:
            normal = {1, 0, 0};
            return true;
        case BattleLayer::eScreenColliderR:
            normal = {-1, 0, 0};
            return true;
        case BattleLayer::eScreenColliderT:
            normal = {0, -1, 0};
            return true;
        case BattleLayer::eScreenColliderB:
            normal = {0, 1, 0};
            return true;
        // Leaves the normal as it was. BuildReboundPath takes the false as the sign that the beam
        // stops here and does not bounce.
        default:
            return false;
    }
}

// A missing collider counts as layer 0, so callers can pass one on without a check of their own.
int LayerOf(const engine::Collider2D* c) {
    return c ? c->gameObject()->layer() : 0;
}

// Reuses a body the object already has. Being kinematic, it is not moved by forces or gravity, so
// the transform stays in charge of where the collider is.
engine::Rigidbody2D* KinematicBody(engine::GameObject* g) {
    auto* body = g->GetComponent<engine::Rigidbody2D>();
    if (!body) body = g->AddComponent<engine::Rigidbody2D>();
    body->SetIsKinematic(true);
    return body;
}

}  // namespace

// Follows the chain of emitters up to its end; a laser without an emitter, or whose emitter is
// gone, is its own root.
AttackerAndAttackable* NormalLaser::GetRootAttacker() {
    AttackerAndAttackable* emitter = mEmitter_.get();
    return emitter ? emitter->GetRootAttacker() : this;
}

AttackerAndAttackable* NormalLaser::GetAttackFamily() {
    AttackerAndAttackable* emitter = mEmitter_.get();
    return emitter ? emitter->GetAttackFamily() : this;
}

// A negative percent means the plain attack value. With a base of 200, a stored 0.5 gives 100, a
// stored 0 gives 0 and a stored -1 gives 200.
float NormalLaser::GetAttackValue() {
    const float base = AttackerAndAttackable::GetAttackValue();
    return mAttackPercent_ >= 0 ? base * mAttackPercent_ : base;
}

void NormalLaser::Awake() {
    mLineRendererCom_ = gameObject()->GetComponent<engine::LineRenderer>();
    if (!mLineRendererCom_) mLineRendererCom_ = gameObject()->AddComponent<engine::LineRenderer>();
}

// Starts the clocks, the width phase and the waiting list afresh. Nodes, segments and colliders
// built by InitBy are left in place.
void NormalLaser::Reset() {
    AttackerAndAttackable::Reset();
    mTempUseAttackableList_.clear();
    mCheckingAttackAbleDic_.clear();
    mLasetWidthMode_ = LaserWidthMode::eStart;
    mLiveTimer_ = 0;
    mWidthTimer_ = 0;
}

void NormalLaser::InitBy(const NormalLaserAsset& a) {
    mIsGenerateCollider_ = a.mIsGenerateCollider_;
    mLiveTime_ = a.mLiveTime_;
    mMaterial_ = a.mMaterial_;
    mStartWidth_ = a.mStartWidth_;
    mTimeStartToHold_ = a.mTimeStartToHold_;
    mHoldWidth_ = a.mHoldWidth_;
    mTimeHold_ = a.mTimeHold_;
    mEndWidth_ = a.mEndWidth_;
    mTimeHoldToEnd_ = a.mTimeHoldToEnd_;
    mIsPenetration_ = a.mIsPenetration_;
    mMaxLength_ = a.mMaxLength_;
    mColliderLengthFixedValue_ = a.mColliderLengthFixedValue_;
    mColliderWidthFixedValue_ = a.mColliderWidthFixedValue_;
    mAttackEffectCheckTimer_ = a.mAttackEffectCheckTimer_;
    mCornerVertics_ = a.mCornerVertics_;
    mCapVertics_ = a.mCapVertics_;
    // Whole percents become a fraction, 150 giving 1.5. Every negative value is folded into -1,
    // the mark GetAttackValue reads as no scaling.
    mAttackPercent_ = a.mAttackPercent_ < 0 ? -1.0f : static_cast<float>(a.mAttackPercent_) / 100.0f;
    mIsFlexible_ = a.mIsFlexible_;
    mFlexibleMovementRate_ = a.mFlexibleMovementRate_;
    mFlexibleRotationRate_ = a.mFlexibleRotationRate_;
    // The count is used as a vector size further down, where a negative number would turn into a
    // huge one.
    mFlexibleClipCount_ = std::max(0, a.mFlexibleClipCount_);
    mFlexibleMovementLock_ = a.mFlexibleMovementLock_;
    mFlexibleRotationLock_ = a.mFlexibleRotationLock_;
    mColliderEffectPrefab_ = a.mCollideEffectPrefabObject_;
    mUseScreenReboundMode_ = a.mUseScreenReboundMode_;
    mScreenReboundSideType_ = a.mScreenReboundSideType_;
    // Keeps the count at zero or more, so a rebound beam has at least one cast and one segment.
    mScreenReboundTime_ = std::max(0, a.mScreenReboundTime_);
    mIsLaserObject_ = true;

    // The beam's casts: what the laser's layer meets, the screen edges only when it bounces off them.
    mRaycastLayerCollisionMask_ = 0;
    if (!mIsFlexible_) {
        // A penetrating beam starts from an empty mask, so its casts meet no target and it keeps
        // its full length.
        if (!mIsPenetration_)
            mRaycastLayerCollisionMask_ = engine::Physics2D::GetLayerCollisionMask(gameObject()->layer());
        // The four low bits of the side type stand for layers 15 to 18. A side type of 5 (binary
        // 0101) adds layers 15 and 17, that is 0x28000. Without rebound the edge layers are taken
        // out, so that a straight beam is not cut at the border of the screen.
        if (mUseScreenReboundMode_)
            mRaycastLayerCollisionMask_ |= (static_cast<std::int32_t>(mScreenReboundSideType_) & 15) << 15;
        else
            mRaycastLayerCollisionMask_ &= ~BattleLayer::kScreenEdgeMask;
    }

    if (mIsFlexible_) {
        if (mIsGenerateCollider_) MakeSeparateCollider();
    } else if (mIsGenerateCollider_) {
        // Looks for the remembered box, then for one already on the object, and only then adds
        // one, so a repeated call does not stack up boxes.
        if (!mColliderCom_) mColliderCom_ = gameObject()->GetComponent<engine::BoxCollider2D>();
        if (!mColliderCom_) mColliderCom_ = gameObject()->AddComponent<engine::BoxCollider2D>();
        mColliderCom_->SetIsTrigger(true);
        mColliderCom_->SetEnabled(true);
        KinematicBody(gameObject());
        // One box cannot follow a bent path, so a rebound beam collides through the separate edge
        // collider and its box is switched off.
        if (mUseScreenReboundMode_) {
            MakeSeparateCollider();
            mColliderCom_->SetEnabled(false);
        }
    } else if (auto* box = gameObject()->GetComponent<engine::BoxCollider2D>()) {
        // A box that came with the object must not go on hitting when this laser is meant to have
        // no collider.
        box->SetEnabled(false);
    }

    engine::LineRenderer* line = mLineRendererCom_.get();
    // Without a line neither nodes nor segments are built, though the colliders above are already
    // in place.
    if (!line) return;
    const LaserSupport::LineLook look{a.mUseCustomRenderLayer_,
                                      &a.mCustomRenderLayerName_,
                                      a.mSortingOrder_,
                                      mCornerVertics_,
                                      mCapVertics_,
                                      mMaterial_,
                                      mStartWidth_};
    LaserSupport::SetUpLine(*line, look);
    engine::Transform* t = transform();
    if (mIsFlexible_) {
        line->SetUseWorldSpace(true);
        // True means the layout is still to be done: the next Update runs FirstUpdate, which
        // clears it.
        mFirstPositionSet_ = true;
        const int n = mFlexibleClipCount_;
        line->SetPositionCount(n);
        mFlexibleMainTransforms_.assign(n, {});
        mFlexibleChildTransforms_.assign(n, {});
        mColliderPoints_.assign(n, {});
        // The length is shared out among the nodes: a length of 12 with 4 clips gives a step of 3,
        // with nodes at 0, 3, 6 and 9 and the last child at 12. The test for zero clips avoids
        // dividing by zero.
        const float step = n > 0 ? mMaxLength_ / static_cast<float>(n) : 0.0f;
        for (int i = 0; i < n; ++i) {
            // Created without a parent, so the node can lag behind the laser. For the same reason
            // it does not vanish with the laser, and OnDestroy has to remove it.
            engine::GameObject* main = engine::GameObject::Create("FlexibleNode");
            main->transform()->SetPosition(t->position() + engine::Vector3(0, static_cast<float>(i) * step, 0));
            // Sits one step ahead of its node and is carried along when the node moves or turns.
            // It marks the place the next node should reach.
            engine::GameObject* child = engine::GameObject::Create("FlexibleChildNode", main->transform());
            child->transform()->SetLocalPosition(engine::Vector3(0, step, 0));
            mFlexibleMainTransforms_[i] = main->transform();
            mFlexibleChildTransforms_[i] = child->transform();
            line->SetPosition(i, engine::Vector3(0, static_cast<float>(i) * step, 0));
        }
        if (mCollider2D_) mCollider2D_->SetPoints(mColliderPoints_);
    } else if (!mUseScreenReboundMode_) {
        // In local space the two points run up the y axis and the laser's own transform turns the
        // beam. Later only point 1 is moved, to set the length.
        line->SetUseWorldSpace(false);
        line->SetPositionCount(2);
        line->SetPosition(0, engine::Vector3(0, 0, 0));
        line->SetPosition(1, engine::Vector3(0, mMaxLength_, 0));
    } else {
        // The segments do the drawing. This line stays as the holder of the beam's width, which
        // BuildReboundPath reads from it.
        line->SetEnabled(false);
        const LaserSupport::LineLook segmentLook{false,        nullptr,    0,           mCornerVertics_,
                                                 mCapVertics_, mMaterial_, mStartWidth_};
        // A path with 3 bounces has 4 legs, hence one segment more than the bounce count. Segments
        // from an earlier call are kept and only the lacking ones are added.
        while (static_cast<int>(mLaserSegmentObjectList_.size()) < mScreenReboundTime_ + 1) {
            engine::GameObject* segment = engine::GameObject::Create("LaserSegment", t);
            auto* segmentLine = segment->AddComponent<engine::LineRenderer>();
            LaserSupport::SetUpLine(*segmentLine, segmentLook);
            segmentLine->SetUseWorldSpace(true);
            segmentLine->SetEnabled(true);
            segment->SetActive(false);
            // Both lists grow together, so the same index names a segment and its line.
            mLaserSegmentObjectList_.push_back(segment);
            mLaserSegmentLineRenderList_.push_back(segmentLine);
        }
    }
}

// Builds the edge collider on an object of its own, once; later calls keep the first. The object
// has no parent, so the world points of the beam can go to the collider without conversion, as
// long as nobody moves it.
void NormalLaser::MakeSeparateCollider() {
    if (mFlexibleColliderObject_) return;
    engine::GameObject* g = engine::GameObject::Create("FlexibleColliderObject");
    g->SetLayer(gameObject()->layer());
    g->AddComponent<FlexibleLaserCollisionCheck>()->InitBy(this);
    // Whoever finds this relay on the collider is led to the laser, which lives on a different
    // object.
    g->AddComponent<BeAttackTrigger>()->mTaget_ = this;
    auto* edge = g->AddComponent<engine::EdgeCollider2D>();
    edge->SetIsTrigger(true);
    KinematicBody(g);
    mCollider2D_ = edge;
    mFlexibleColliderObject_ = g;
}

// Lines the nodes up along the laser's heading, end to end. The walk has to go upwards, because
// placing a node moves its child, and that child gives the place and turn of the next node.
void NormalLaser::FirstUpdate() {
    engine::Transform* t = transform();
    const int n = static_cast<int>(mFlexibleMainTransforms_.size());
    for (int k = 0; k < n; ++k) {
        engine::Transform* node = mFlexibleMainTransforms_[k].get();
        if (!node) continue;
        if (k == 0) {
            // With movement locked the rope is kept around the world origin, and StepFlexible adds
            // the laser's position when drawing.
            node->SetPosition(mFlexibleMovementLock_ ? engine::Vector3() : t->position());
            node->SetRotation(t->rotation());
        } else if (engine::Transform* before = mFlexibleChildTransforms_[k - 1].get()) {
            node->SetPositionAndRotation(before->position(), before->rotation());
        }
    }
    mFirstPositionSet_ = false;
}

bool NormalLaser::IsWaiting(const BeAttackTrigger* trigger) const {
    return std::any_of(mCheckingAttackAbleDic_.begin(), mCheckingAttackAbleDic_.end(),
                       [trigger](const WaitingTarget& w) { return w.key == trigger; });
}

void NormalLaser::DoCheckAttackableLogic(float deltaTime) {
    for (WaitingTarget& w : mCheckingAttackAbleDic_) w.seconds += deltaTime;
    std::erase_if(mCheckingAttackAbleDic_,
                  [this](const WaitingTarget& w) { return w.seconds >= mAttackEffectCheckTimer_; });
}

void NormalLaser::Update() {
    const float dt = static_cast<float>(engine::Time::deltaTime());
    engine::Transform* t = transform();
    // 1. Only the turn about z is kept.
    t->SetRotation(engine::Quaternion::Euler(0, 0, t->eulerAngles().z));
    // 2. The rope is laid out once.
    if (mIsFlexible_ && mFirstPositionSet_) FirstUpdate();
    // 3. Targets whose interval is over can be hit again.
    DoCheckAttackableLogic(dt);
    // 4, 5. The beam's path.
    if (!mIsFlexible_) {
        if (mUseScreenReboundMode_)
            BuildReboundPath();
        else
            CutStraightBeam();
    } else {
        StepFlexible();
    }
    // 6. Width.
    const LaserWidths widths{mStartWidth_, mTimeStartToHold_, mHoldWidth_, mTimeHold_, mEndWidth_, mTimeHoldToEnd_};
    // An empty result leaves the width as it is.
    if (const auto w = StepLaserWidth(mLasetWidthMode_, mWidthTimer_, widths)) ApplyWidth(*w);
    // 7. Colliders follow the beam.
    ShapeColliders();
    // 8. Life.
    mLiveTimer_ += dt;
    // Moved on after the width step, so the first frame after a reset works with a time of 0.
    mWidthTimer_ += dt;
    // A life of zero or less means the laser does not end by itself.
    if (mLiveTime_ > 0 && mLiveTimer_ > mLiveTime_) {
        engine::Log::Info("Normal laser destory");
        // This object is no child of the laser and would outlive it. The reference is cleared so
        // that OnDestroy does not destroy it a second time.
        if (mFlexibleColliderObject_) {
            engine::Log::Info("Normal laser mFlexibleColliderObject_ destory");
            engine::Object::Destroy(mFlexibleColliderObject_);
            mFlexibleColliderObject_ = nullptr;
        }
        engine::Object::Destroy(gameObject());
    }
}

// Records in two fields whether the beam is cut and at what distance, for the steps that follow.
// If nothing is hit only the flag is cleared; the old distance stays but no longer counts.
void NormalLaser::CutStraightBeam() {
    const engine::Vector3 o = transform()->position();
    const engine::Vector3 d = LaserSupport::Heading(transform()->eulerAngles().z);
    // Cast over the beam's own length: a longer beam is cut beyond 10 units too.
    const auto hits = BattleQueries::Raycast(engine::Vector2(o.x, o.y), engine::Vector2(d.x, d.y), mMaxLength_,
                                             mRaycastLayerCollisionMask_);
    if (hits.empty()) {
        mHadCollideChangeLaserLength_ = false;
        return;
    }
    float nearest = hits.front().distance;
    // Searches for the smallest distance and so does not depend on the order of the hits: hits at
    // 7 and 4 cut the beam at 4.
    for (const engine::RaycastHit2D& h : hits) nearest = std::min(nearest, h.distance);
    mHadCollideChangeLaserLength_ = true;
    mCollideChangeLaserLength_ = nearest;
}

// Follows the beam from edge to edge and collects its corner points, then lays the segments over
// them and keeps the flat points for ShapeColliders.
void NormalLaser::BuildReboundPath() {
    engine::Transform* t = transform();
    const engine::Vector3 o = t->position();
    engine::Vector3 d = LaserSupport::Heading(t->eulerAngles().z);
    engine::LineRenderer* line = mLineRendererCom_.get();
    const float w = line ? line->startWidth() : 0.0f;
    // The cast is slightly thinner than the drawn beam: a width of 0.4 with a factor of 1 gives
    // (0.4 - 0.05) * 0.5 = 0.175. A width of 0.05 or less is taken whole, so the radius cannot
    // become negative. The width is that of the previous frame, since the width step runs later in
    // Update.
    const float r = mColliderWidthFixedValue_ * (w > 0.05f ? w - 0.05f : w) * 0.5f;

    std::vector<engine::Vector3> points{o};
    engine::Vector3 from = o;
    // The layer of the edge last bounced off, left out of the next cast so that the beam cannot
    // hit the same edge twice running. Before the first bounce it is 0, which leaves out layer 0.
    int excluded = 0;
    // The limit is included: 2 bounces allow 3 casts, hence up to 4 points and 3 legs, matching
    // the segments made in InitBy. If the last cast meets an edge, the path ends on it.
    for (int cast = 0; cast <= mScreenReboundTime_; ++cast) {
        const int mask = mRaycastLayerCollisionMask_ & ~(1 << excluded);
        const auto hits =
            BattleQueries::CircleCast(engine::Vector2(from.x, from.y), r, engine::Vector2(d.x, d.y), mMaxLength_, mask);
        if (hits.empty()) {
            // Each leg may use the full length, so a bounced path can be longer in total than
            // mMaxLength_.
            points.push_back(from + d * mMaxLength_);
            break;
        }
        // Takes the front entry as the first contact, so it relies on the cast listing the nearest
        // hit first.
        const engine::RaycastHit2D& first = hits.front();
        const int layer = LayerOf(first.collider.get());
        const engine::Vector3 tip(first.point.x + r * d.x, first.point.y + r * d.y, o.z + r * d.z);
        engine::Vector3 normal;
        if (!EdgeNormal(layer, normal)) {
            // A circle can touch a target beside its centre line, so the tip is projected onto the
            // heading to keep the leg straight. From (0, 0) heading (0, 1), a tip at (0.1, 5.2)
            // ends the beam at (0, 5.2).
            points.push_back(from + d * engine::Vector3::Dot(tip - from, d));
            break;
        }
        points.push_back(tip);
        // Mirrors the heading at the edge. Heading (0.6, 0.8) onto the right edge with normal (-1,
        // 0) has a dot product of -0.6 and leaves as (-0.6, 0.8).
        d = d - normal * (2 * engine::Vector3::Dot(d, normal));
        from = tip + normal * 0.01f;  // off the edge, so the next cast does not start on it
        excluded = layer;
    }

    mColliderPoints2_.clear();
    for (const engine::Vector3& p : points) mColliderPoints2_.emplace_back(p.x, p.y);
    for (std::size_t i = 0; i < mLaserSegmentObjectList_.size(); ++i) {
        engine::GameObject* segment = mLaserSegmentObjectList_[i].get();
        engine::LineRenderer* segmentLine = mLaserSegmentLineRenderList_[i].get();
        if (!segment || !segmentLine) continue;
        // Segment i needs points i and i + 1: three points fill segments 0 and 1, and the rest are
        // emptied and hidden, so no leg of a longer, earlier path stays visible.
        if (i + 1 < points.size()) {
            segment->SetActive(true);
            segmentLine->SetPositionCount(2);
            segmentLine->SetPosition(0, points[i]);
            segmentLine->SetPosition(1, points[i + 1]);
        } else {
            segmentLine->SetPositionCount(0);
            segment->SetActive(false);
        }
    }
}

// Pulls each node towards the child of the one before it. Going upwards lets a node chase a target
// already moved in this frame. The rates are shares per call, not per second: with a movement rate
// of 0.25, a node 10 away covers 2.5 and then 1.875.
void NormalLaser::StepFlexible() {
    engine::Transform* t = transform();
    engine::LineRenderer* line = mLineRendererCom_.get();
    const int n = static_cast<int>(mFlexibleMainTransforms_.size());
    if (n == 0) return;
    const engine::Vector3 origin = t->position();
    // A locked rope shifts as a whole with the laser, without lag, because the position is added
    // only when drawing. Unlocked nodes are already in world space and need no offset.
    const engine::Vector3 lockOffset = mFlexibleMovementLock_ ? origin : engine::Vector3();
    engine::EdgeCollider2D* edge = mIsGenerateCollider_ ? mCollider2D_.get() : nullptr;
    // Sends one point to both the line and the collider, so the two agree. The bounds checks cover
    // a line or point list shorter than the node list.
    auto draw = [&](int k, const engine::Vector3& p) {
        if (line && k < line->positionCount()) line->SetPosition(k, p);
        if (edge && k < static_cast<int>(mColliderPoints_.size())) mColliderPoints_[k] = engine::Vector2(p.x, p.y);
    };
    if (engine::Transform* node0 = mFlexibleMainTransforms_[0].get()) {
        if (!mFlexibleMovementLock_) node0->SetPosition(origin);
        // With rotation locked, the nodes keep the turn FirstUpdate gave them.
        if (!mFlexibleRotationLock_) node0->SetRotation(t->rotation());
        draw(0, node0->position() + lockOffset);
    }
    if (edge && line) edge->SetEdgeRadius(line->startWidth() * mColliderWidthFixedValue_);
    // The position step below does not clamp by itself, so a rate above 1 would overshoot the
    // target.
    const float move = engine::Mathf::Clamp(mFlexibleMovementRate_, 0.0f, 1.0f);
    for (int k = 1; k < n; ++k) {
        engine::Transform* node = mFlexibleMainTransforms_[k].get();
        engine::Transform* before = mFlexibleChildTransforms_[k - 1].get();
        if (!node || !before) continue;
        if (!mFlexibleRotationLock_)
            node->SetRotation(engine::Quaternion::Slerp(node->rotation(), before->rotation(), mFlexibleRotationRate_));
        node->SetPosition(engine::Vector3::LerpUnclamped(node->position(), before->position(), move));
        draw(k, node->position() + lockOffset);
    }
    // Handed over once, after all points are gathered, so the collider does not get a half-moved
    // rope.
    if (edge) edge->SetPoints(mColliderPoints_);
}

// The laser's own line gets the width even when rebound has disabled it, because the cast radius
// is worked out from that line.
void NormalLaser::ApplyWidth(float w) {
    if (engine::LineRenderer* line = mLineRendererCom_.get()) {
        line->SetStartWidth(w);
        line->SetEndWidth(w);
    }
    for (const auto& segment : mLaserSegmentLineRenderList_) {
        if (engine::LineRenderer* s = segment.get()) {
            s->SetStartWidth(w);
            s->SetEndWidth(w);
        }
    }
}

void NormalLaser::ShapeColliders() {
    // The rope's collider has already been shaped in StepFlexible.
    if (mIsFlexible_) return;
    engine::LineRenderer* line = mLineRendererCom_.get();
    if (!mUseScreenReboundMode_) {
        engine::BoxCollider2D* box = mColliderCom_.get();
        if (!box || !line) return;
        const float length = CurrentLength();
        line->SetPosition(1, engine::Vector3(0, length, 0));
        box->SetSize(
            engine::Vector2(line->startWidth() * mColliderWidthFixedValue_, length * mColliderLengthFixedValue_));
        // A box is centred on its offset, so half its length puts the near end at the laser. A
        // beam of length 8 with a length factor of 0.5 gets a box of length 4, centred at 2.
        box->SetOffset(engine::Vector2(0, length * 0.5f * mColliderLengthFixedValue_));
        return;
    }
    engine::EdgeCollider2D* edge = mCollider2D_.get();
    // An edge needs two points; until a path exists the collider keeps its former shape.
    if (!edge || mColliderPoints2_.size() < 2) return;
    edge->SetPoints(mColliderPoints2_);
    const engine::LineRenderer* first =
        mLaserSegmentLineRenderList_.empty() ? nullptr : mLaserSegmentLineRenderList_.front().get();
    // The radius reaches to both sides of the path, hence half the width.
    if (first) edge->SetEdgeRadius(first->startWidth() * mColliderWidthFixedValue_ * 0.5f);
}

// Hits on the first contact, then skips the target while it is on the waiting list, however often
// the contact is reported. Screen edges and colliders without a relay are ignored.
void NormalLaser::TriggerStay2D(engine::Collider2D* collision) {
    if (!collision || BattleLayer::IsScreenEdge(LayerOf(collision))) return;
    auto* trigger = collision->GetComponent<BeAttackTrigger>();
    if (!trigger || IsWaiting(trigger)) return;
    LaserSupport::SpawnHitEffect(mColliderEffectPrefab_, collision, transform()->position());
    // Listed before the hit is dealt, so a contact reported from within the hit finds the target
    // already waiting.
    mCheckingAttackAbleDic_.push_back({trigger, trigger, 0});
    trigger->BeAttack(this);
}

void NormalLaser::TriggerExit2D(engine::Collider2D* collision) {
    if (!collision || BattleLayer::IsScreenEdge(LayerOf(collision))) return;
    // Frees the beam from its cut straight away; the next cast sets the cut again if something is
    // still in the way.
    if (!mIsPenetration_) mHadCollideChangeLaserLength_ = false;
}

// Does nothing for a laser with a timed hold. Otherwise it remembers the turn, switches off the
// colliders and shrinks the line to nothing in 0.3 seconds.
void NormalLaser::Pause() {
    if (mTimeHold_ > 0) return;
    mTempUseQuaterinon_ = transform()->localRotation();
    if (engine::EdgeCollider2D* edge = mCollider2D_.get()) edge->gameObject()->SetActive(false);
    if (engine::LineRenderer* line = mLineRendererCom_.get()) {
        // Stops a running width tween first, so that a pause soon after a resume does not have two
        // tweens working on one line. The tweens carry the object as their id, which is how they
        // are found.
        engine::Tweens::Kill(gameObject());
        engine::RendererTweens::LineWidth(line, 0, 0, 0.3f).SetId(gameObject());
    }
    // The box sits on the laser's own object, so this switches off the laser itself and must stay
    // the last step. The edge collider above is on a separate object.
    if (engine::BoxCollider2D* box = mColliderCom_.get()) box->gameObject()->SetActive(false);
}

void NormalLaser::Resume() {
    if (mTimeHold_ > 0) return;
    // Objects are switched on before the tween and the coroutine are started, the latter being
    // skipped if the laser is still inactive, for instance under an inactive parent.
    if (engine::EdgeCollider2D* edge = mCollider2D_.get()) edge->gameObject()->SetActive(true);
    if (engine::BoxCollider2D* box = mColliderCom_.get()) box->gameObject()->SetActive(true);
    if (engine::LineRenderer* line = mLineRendererCom_.get()) {
        engine::Tweens::Kill(gameObject());
        // Grows back to the hold width, not to the start width.
        engine::RendererTweens::LineWidth(line, mHoldWidth_, mHoldWidth_, 0.3f).SetId(gameObject());
    }
    transform()->SetLocalRotation(mTempUseQuaterinon_);
    if (gameObject()->activeInHierarchy()) StartCoroutine(DelaySetQuaterinon());
}

// Puts the remembered turn back once more after 2.5 seconds, undoing any turn made meanwhile. The
// value is read when the wait is over, so a later pause changes what is restored.
engine::Routine NormalLaser::DelaySetQuaterinon() {
    co_await engine::WaitForSeconds(2.5);
    transform()->SetLocalRotation(mTempUseQuaterinon_);
}

// Removes what has no parent and would stay behind: the collider object and the main nodes, whose
// children go with them. The rebound segments are children of the laser and need no step here.
void NormalLaser::OnDestroy() {
    if (mFlexibleColliderObject_) engine::Object::Destroy(mFlexibleColliderObject_);
    for (const auto& node : mFlexibleMainTransforms_)
        if (engine::Transform* n = node.get()) engine::Object::Destroy(n->gameObject());
}

// Registers the tuning values under their names. Timers, colliders, nodes, segments, the emitter
// and the hit effect are not listed, so they are not known to the registry through this type.
void NormalLaser::Reflect(engine::TypeBuilder<NormalLaser>& t) {
    using L = NormalLaser;
    t.Base<AttackerAndAttackable>();
    t.Field("mIsGenerateCollider_", &L::mIsGenerateCollider_);
    t.Field("mLiveTime_", &L::mLiveTime_);
    t.Field("mMaterial_", &L::mMaterial_);
    t.Field("mStartWidth_", &L::mStartWidth_);
    t.Field("mTimeStartToHold_", &L::mTimeStartToHold_);
    t.Field("mHoldWidth_", &L::mHoldWidth_);
    t.Field("mTimeHold_", &L::mTimeHold_);
    t.Field("mEndWidth_", &L::mEndWidth_);
    t.Field("mTimeHoldToEnd_", &L::mTimeHoldToEnd_);
    t.Field("mIsPenetration_", &L::mIsPenetration_);
    t.Field("mMaxLength_", &L::mMaxLength_);
    t.Field("mColliderLengthFixedValue_", &L::mColliderLengthFixedValue_);
    t.Field("mColliderWidthFixedValue_", &L::mColliderWidthFixedValue_);
    t.Field("mAttackEffectCheckTimer_", &L::mAttackEffectCheckTimer_);
    t.Field("mCornerVertics_", &L::mCornerVertics_);
    t.Field("mCapVertics_", &L::mCapVertics_);
    t.Field("mAttackPercent_", &L::mAttackPercent_);
    t.Field("mIsFlexible_", &L::mIsFlexible_);
    t.Field("mFlexibleMovementRate_", &L::mFlexibleMovementRate_);
    t.Field("mFlexibleRotationRate_", &L::mFlexibleRotationRate_);
    t.Field("mFlexibleClipCount_", &L::mFlexibleClipCount_);
    t.Field("mFlexibleMovementLock_", &L::mFlexibleMovementLock_);
    t.Field("mFlexibleRotationLock_", &L::mFlexibleRotationLock_);
    t.Field("mUseScreenReboundMode_", &L::mUseScreenReboundMode_);
    t.Field("mScreenReboundSideType_", &L::mScreenReboundSideType_);
    t.Field("mScreenReboundTime_", &L::mScreenReboundTime_);
}

ENGINE_REGISTER_TYPE(NormalLaser)

}  // namespace game
