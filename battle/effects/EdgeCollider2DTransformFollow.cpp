/*
 * Start caches the collider and its own transform and sizes the point buffer; each Update then
 * rewrites the points from the followed transforms.
 */
#include "battle/effects/EdgeCollider2DTransformFollow.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace game {

void EdgeCollider2DTransformFollow::Start() {
    mCurTrans_ = transform();
    mEC2D_ = GetComponent<engine::EdgeCollider2D>();
    if (!mEC2D_ || mFollowTransforms_.empty()) return;
    if (mFollowTransforms_.size() < 2)
        engine::Log::Warning("EdgeCollider2DTransformFollow on " + gameObject()->name() +
                             ": an edge needs two followed transforms, it has one; the collider stays as it is");
    // Sized once, here. RefreshFollowPosition compares this length with the list's, which is how a
    // later change of length is noticed.
    mPoints.assign(mFollowTransforms_.size(), engine::Vector2{});
    RefreshFollowPosition();
}

void EdgeCollider2DTransformFollow::RefreshFollowPosition() {
    engine::EdgeCollider2D* edge = mEC2D_.get();
    const engine::Transform* own = mCurTrans_.get();
    if (!edge || !own || mFollowTransforms_.empty() || mPoints.size() != mFollowTransforms_.size()) return;
    if (mPoints.size() < 2) return;
    const engine::Vector3 at = own->position();
    // A missing transform leaves its point at the last value, at first (0, 0), so the other points
    // keep their indices.
    for (std::size_t i = 0; i < mPoints.size(); ++i)
        if (const engine::Transform* f = mFollowTransforms_[i].get()) {
            const engine::Vector3 p = f->position();
            // The offset is a plain difference of positions: own (2, 1) and followed (5, 3) give
            // (3, 2).
            mPoints[i] = {p.x - at.x, p.y - at.y};
        }
    edge->SetPoints(mPoints);
}

void EdgeCollider2DTransformFollow::Reflect(engine::TypeBuilder<EdgeCollider2DTransformFollow>& t) {
    t.Field("mFollowTransforms_", &EdgeCollider2DTransformFollow::mFollowTransforms_);
}

ENGINE_REGISTER_TYPE(EdgeCollider2DTransformFollow)

}  // namespace game
