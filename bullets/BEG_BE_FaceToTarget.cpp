/*
 * Turns its node step by step towards a target found on the chosen layers within a radius, or
 * towards a fixed angle when there is none. Each Update runs DoTurn, which gets a target from
 * FindNearest, derives the wanted angle from the direction and hands it to TurnTowards for one
 * partial step. Search, aim and turn each remember their last inputs and result, and repeat the
 * work only when an input differs.
 */
#include "bullets/BEG_BE_FaceToTarget.h"

#include "bullets/BattleQueries.h"
#include "bullets/BulletEmitter.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Time.h"
#include "platform/physics/Physics2D.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace game {

// The offset is replaced only for an asset in follow mode on one of the two enemy bullet layers:
// an emit angle of 150 gives an offset of 30. Otherwise the configured offset stays.
void BEG_BE_FaceToTarget::Start() {
    mCurTrans_ = transform();
    // An enemy emitter aims so that its aim angle points at the target.
    if (auto* emitter = GetComponent<BulletEmitter>())
        if (BulletEmitterAsset* asset = emitter->BulletEmitterAsset_())
            if (asset->mEnableFollowMode_ && (asset->mCollideLayer_ == BattleLayer::eEnemyNormalBullet ||
                                              asset->mCollideLayer_ == BattleLayer::eEnemyCanCollideBullet))
                mAngleOffset_ = 180 - asset->mEmitAngle_;
}

void BEG_BE_FaceToTarget::Update() {
    DoTurn(static_cast<float>(engine::Time::deltaTime()));
}

// The added 90 makes straight down the zero angle: a target below gives -90 + 90 = 0, one to the
// right 90, one above 180.
float BEG_BE_FaceToTarget::AngleTowards(const engine::Vector3& from, const engine::Vector3& target) {
    const engine::Vector3 d = (target - from).normalized();
    return std::atan2(d.y, d.x) * engine::Mathf::Rad2Deg + 90;
}

namespace {

// Compares bits rather than values, so 0 and -0 count as different, and a NaN matches an identical
// NaN instead of forcing new work every frame.
bool SameBits(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

bool SameBits(const engine::Vector3& a, const engine::Vector3& b) {
    return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z);
}

bool SameBits(const engine::Quaternion& a, const engine::Quaternion& b) {
    return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z) && SameBits(a.w, b.w);
}

}  // namespace

engine::Transform* BEG_BE_FaceToTarget::FindNearest(const engine::Vector3& pos, std::int32_t mask) {
    // While no collider on the mask's layers came, went or moved, the same search finds the same target.
    const std::uint64_t changes = engine::Physics2D::LayerChangeCount(mask);
    LastSearch& last = lastSearch_;
    if (last.valid && last.layerChanges == changes && last.mask == mask && SameBits(last.radius, mSerchRadius_) &&
        SameBits(last.from, pos))
        return last.chosen.get();
    // The search circle lies in x and y, while the squared distance compared below also includes
    // z.
    const auto found = BattleQueries::OverlapCircle(engine::Vector2(pos.x, pos.y), mSerchRadius_, mask);
    engine::Transform* chosen = nullptr;
    // Also an upper limit: a candidate whose squared distance is 2^31 or more, about 46341 units
    // away, is not chosen.
    std::int64_t best = 2147483647;
    for (const auto& c : found) {
        engine::Transform* t = BattleQueries::TransformOf(c);
        if (!t) continue;
        const float d = (t->position() - pos).sqrMagnitude();
        if (d < static_cast<float>(best)) {
            best = static_cast<std::int64_t>(d);
            chosen = t;
        }
    }
    // A search that found nothing is remembered too, so an empty area is not searched again until
    // an input changes.
    last = {true, changes, mask, mSerchRadius_, pos, chosen};
    return chosen;
}

void BEG_BE_FaceToTarget::DoTurn(float dt) {
    // Covers a call before Start has filled the reference.
    if (!mCurTrans_) mCurTrans_ = transform();
    // A single layer becomes a mask with one bit: layer 9 gives 512. The & 31 keeps the shift
    // within the width of the integer.
    const std::int32_t mask = mUseLayerMask_
                                  ? mFollowLayerMask_
                                  : static_cast<std::int32_t>(1u << (static_cast<unsigned>(mFollowLayer_) & 31));
    // An empty mask stops here, before the no-target branch, so the node does not turn to the
    // fallback angle either.
    if (mask < 1) return;
    engine::Transform* node = mCurTrans_.get();
    const engine::Vector3 pos = node->position();
    if (engine::Transform* chosen = FindNearest(pos, mask)) {
        engine::Vector3 q = pos;
        if (mUseZPosDiffernetAnchorRotate_)
            if (engine::Camera* cam = engine::Camera::main()) {
                const engine::Vector3 v = cam->transform()->position();
                // Shifts the aiming origin for perspective. With the camera at y 0 and z -10, a
                // node at y 2 and z 10 gives 2 / 20 * 10 = 1, the height where the line of sight
                // crosses z = 0. Only the aim uses this point; the search used the real position.
                q.y = std::tan(std::atan2(q.y - v.y, q.z - v.z)) * std::fabs(v.z);
            }
        const engine::Vector3 to = chosen->position();
        if (!lastAim_.valid || !SameBits(lastAim_.from, q) || !SameBits(lastAim_.target, to))
            lastAim_ = {true, q, to, AngleTowards(q, to)};
        const float angle = lastAim_.angle;
        // Worked through: angle 250 with offset 180 gives 430, reduced to 70 below; angle -60 with
        // offset 0 is raised to 300. Reversed, angle 30 with offset 0 becomes 330.
        float target = mReverseRotation_ ? 360 - angle - mAngleOffset_ : angle + mAngleOffset_;
        // fmod is exact, and below one turn it is the angle itself.
        if (!(std::fabs(target) < 360.0f)) target = std::fmod(target, 360.0f);
        if (target < 0) target += 360.0f;
        TurnTowards(target, dt);
    } else if (mGoAngleWhenNoTarget_) {
        // The fallback angle is used as configured, without offset, reversal or reduction to one
        // turn.
        TurnTowards(mAngleWhenNoTarget_, dt);
    }
}

void BEG_BE_FaceToTarget::TurnTowards(float targetAngle, float dt) {
    engine::Transform* node = mCurTrans_.get();
    const bool local = mRotationType_ == RotationType::Local;
    const engine::Quaternion read = local ? node->localRotation() : node->rotation();
    // The step is a share of the remaining angle, so the turn slows as it closes in: at rate 5 and
    // a frame of 0.02 the share is 0.1, and a gap of 90 shrinks by 9.
    const float fraction = mFollowChangeAngleRate_ * dt;
    LastTurn& last = lastTurn_;
    // The rotation type need not be compared, since the result depends only on the rotation read,
    // not on which space it came from.
    if (!last.valid || last.axis != mRotateAxis_ || !SameBits(last.read, read) ||
        !SameBits(last.targetAngle, targetAngle) || !SameBits(last.fraction, fraction)) {
        engine::Vector3 e = read.eulerAngles();
        float* angle = mRotateAxis_ == RotateAxis::X   ? &e.x
                       : mRotateAxis_ == RotateAxis::Y ? &e.y
                       : mRotateAxis_ == RotateAxis::Z ? &e.z
                                                       : nullptr;
        // An axis outside the three leaves both the node and the remembered turn untouched.
        if (!angle) return;
        *angle = engine::Mathf::LerpAngle(*angle, targetAngle, fraction);
        const engine::Quaternion written = engine::Quaternion::Euler(e);
        last = {true, mRotateAxis_, read, targetAngle, fraction, written, written.normalized()};
    }
    // Both setters would store written.normalized(); a root's world rotation is its local one. A facing that
    // has reached its angle holds it: writing the same bits again would only move the change counters, and
    // with them every cache keyed on them (the physics queries' placements among them).
    if (local || !node->parent()) {
        if (!SameBits(node->localRotation(), last.stored)) node->SetLocalRotationNormalized(last.stored);
    } else {
        // Under a parent, the world rotation cannot be compared with the local one, so it is
        // written on every call.
        node->SetRotation(last.written);
    }
}

// Only the settings are registered; the transform reference and the three remembered results are
// working state.
void BEG_BE_FaceToTarget::Reflect(engine::TypeBuilder<BEG_BE_FaceToTarget>& t) {
    using F = BEG_BE_FaceToTarget;
    t.Field("mUseLayerMask_", &F::mUseLayerMask_);
    t.Field("mFollowLayerMask_", &F::mFollowLayerMask_);
    t.Field("mFollowLayer_", &F::mFollowLayer_);
    t.Field("mFollowChangeAngleRate_", &F::mFollowChangeAngleRate_);
    t.Field("mAngleOffset_", &F::mAngleOffset_);
    t.Field("mSerchRadius_", &F::mSerchRadius_);
    t.Field("mGoAngleWhenNoTarget_", &F::mGoAngleWhenNoTarget_);
    t.Field("mAngleWhenNoTarget_", &F::mAngleWhenNoTarget_);
    t.Field("mRotateAxis_", &F::mRotateAxis_);
    t.Field("mRotationType_", &F::mRotationType_);
    t.Field("mReverseRotation_", &F::mReverseRotation_);
    t.Field("mUseZPosDiffernetAnchorRotate_", &F::mUseZPosDiffernetAnchorRotate_);
}

ENGINE_REGISTER_TYPE(BEG_BE_FaceToTarget)

}  // namespace game
