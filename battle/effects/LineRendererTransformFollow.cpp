/*
 * Start fixes the line's point count from the list, and each Update copies the transforms'
 * positions into those points.
 */
#include "battle/effects/LineRendererTransformFollow.h"

#include "platform/engine/GameObject.h"

namespace game {

void LineRendererTransformFollow::Start() {
    mLR_ = GetComponent<engine::LineRenderer>();
    engine::LineRenderer* line = mLR_.get();
    if (!line) return;
    // RefreshFollowPosition writes world positions, so the line must read its points in that
    // space.
    line->SetUseWorldSpace(true);
    line->SetPositionCount(static_cast<int>(mFollowTransforms_.size()));
    RefreshFollowPosition();
}

void LineRendererTransformFollow::RefreshFollowPosition() {
    engine::LineRenderer* line = mLR_.get();
    // The count set in Start serves as the record of the list's original length.
    if (!line || mFollowTransforms_.empty() || line->positionCount() != static_cast<int>(mFollowTransforms_.size()))
        return;
    // A missing transform is skipped and its point keeps its earlier position.
    for (std::size_t i = 0; i < mFollowTransforms_.size(); ++i)
        if (const engine::Transform* f = mFollowTransforms_[i].get())
            line->SetPosition(static_cast<int>(i), f->position());
}

void LineRendererTransformFollow::Reflect(engine::TypeBuilder<LineRendererTransformFollow>& t) {
    t.Field("mFollowTransforms_", &LineRendererTransformFollow::mFollowTransforms_);
}

ENGINE_REGISTER_TYPE(LineRendererTransformFollow)

}  // namespace game
