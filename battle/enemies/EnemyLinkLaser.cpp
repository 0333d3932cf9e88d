/*
 * Draws a beam as a two-point line with a matching edge collider between two link transforms.
 * `Start` fixes the layer and tilt and sets `mInit_`, without which `Update` does nothing.
 * `SetLaserLength` queues a tween sequence that raises `mNeedUpdate_`, moves both links, waits and
 * lowers the flag again. While it is up, `Update` copies the links' positions into the line and
 * the collider.
 */
#include "battle/enemies/EnemyLinkLaser.h"

#include "bullets/BulletEmitter.h"
#include "bullets/BulletEmitterAsset.h"
#include "bullets/BulletEmitterGroup.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Quaternion.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

#include <vector>

namespace game {

namespace {

constexpr float kFollowAfterSeconds = 0.5f;

}  // namespace

void EnemyLinkLaser::Start() {
    const int layer = engine::LayerMask::NameToLayer("EnemyNormalBullet");
    // The object keeps its layer when the name lookup gives a negative index.
    if (layer >= 0) gameObject()->SetLayer(layer);
    // The tilt comes from the first emitter of the parent's group. If any step of the chain is
    // missing, the rotation stays as it was.
    if (engine::Transform* parent = transform()->parent())
        if (const BulletEmitterGroup* group = parent->GetComponent<BulletEmitterGroup>())
            if (const BulletEmitter* first = group->GetEmitterByIndex(0))
                if (const BulletEmitterAsset* asset = first->BulletEmitterAsset_())
                    transform()->SetLocalRotation(engine::Quaternion::Euler(0, 0, asset->mEmitAngle_));
    // The collider is not part of this condition: without one the beam is still drawn, and
    // `Update` skips the hit edge.
    mInit_ = mLink1Trans_ && mLink2Trans_ && mLinkRendererCom_;
    mEdgeCollider2DCom_ = GetComponent<engine::EdgeCollider2D>();
    mEdgeColliderPoints_ = {};
}

void EnemyLinkLaser::Update() {
    if (!mNeedUpdate_ || !mInit_) return;
    const engine::Transform* a = mLink1Trans_.get();
    const engine::Transform* b = mLink2Trans_.get();
    engine::LineRenderer* line = mLinkRendererCom_.get();
    // `mInit_` records what `Start` found, so the references are checked again on each pass.
    if (!a || !b || !line) return;
    const engine::Vector3 p1 = a->localPosition();
    const engine::Vector3 p2 = b->localPosition();
    if (line->positionCount() < 2) line->SetPositionCount(2);
    line->SetPosition(0, p1);
    line->SetPosition(1, p2);
    if (engine::EdgeCollider2D* edge = mEdgeCollider2DCom_.get()) {
        // The collider is flat, so the links' z reaches the line but not the edge.
        mEdgeColliderPoints_ = {engine::Vector2{p1.x, p1.y}, engine::Vector2{p2.x, p2.y}};
        // A collider's points are copied in; the two are compared first, so a still beam writes nothing.
        const auto& now = edge->points();
        if (now.size() != 2 || now[0] != mEdgeColliderPoints_[0] || now[1] != mEdgeColliderPoints_[1])
            edge->SetPoints({mEdgeColliderPoints_[0], mEdgeColliderPoints_[1]});
    }
}

void EnemyLinkLaser::SetLaserLength(float v, float moveTime) {
    engine::Transform* a = mLink1Trans_.get();
    engine::Transform* b = mLink2Trans_.get();
    engine::Ref<EnemyLinkLaser> self(this);
    // With `v` = 4 and `moveTime` = 1 the links glide to x = -2 and x = 2 side by side, since
    // `Join` runs the second move with the first; the flag drops at 1.5 seconds. The callbacks
    // look the component up through `self` and do nothing if it is gone.
    engine::Tweens::Sequence()
        .AppendCallback([self] {
            if (EnemyLinkLaser* l = self.get()) l->mNeedUpdate_ = true;
        })
        .Append(engine::TransformTweens::LocalMoveX(a, -v / 2, moveTime).SetEase(engine::Ease::InSine))
        .Join(engine::TransformTweens::LocalMoveX(b, v / 2, moveTime).SetEase(engine::Ease::InSine))
        .AppendInterval(kFollowAfterSeconds)
        .AppendCallback([self] {
            if (EnemyLinkLaser* l = self.get()) l->mNeedUpdate_ = false;
        })
        .SetLink(gameObject());
}

void EnemyLinkLaser::Reflect(engine::TypeBuilder<EnemyLinkLaser>& t) {
    t.Field("mLink1Trans_", &EnemyLinkLaser::mLink1Trans_);
    t.Field("mLink2Trans_", &EnemyLinkLaser::mLink2Trans_);
    t.Field("mLinkRendererCom_", &EnemyLinkLaser::mLinkRendererCom_);
}

ENGINE_REGISTER_TYPE(EnemyLinkLaser)

}  // namespace game
