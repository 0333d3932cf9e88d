/*
 * Clears a trail and switches its renderer off when the object is disabled, then clears it again
 * and switches it on one frame after the next enable. Awake records the width of each curve key,
 * and every enable scales those recorded widths by the node's current world scale.
 */
#include "battle/effects/TrailRenderReset.h"

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Transform.h"

#include <algorithm>

namespace game {

void TrailRenderReset::Awake() {
    mTrailRendererCom_ = GetComponent<engine::TrailRenderer>();
    mTrailWidthList_.clear();
    // These unscaled widths are the base for each later enable; multiplying the live curve instead
    // would compound the scale with every reuse.
    if (const engine::TrailRenderer* trail = mTrailRendererCom_.get())
        for (const engine::Keyframe& k : trail->widthCurve().keys()) mTrailWidthList_.push_back(k.value);
}

void TrailRenderReset::OnEnable() {
    engine::TrailRenderer* trail = mTrailRendererCom_.get();
    if (!trail) return;
    trail->Clear();
    // Started before the node check, so a trail without a scale node is still switched on again;
    // only its widths are left alone.
    StartCoroutine(EnableNextFrame());
    const engine::GameObject* node = mScaleNode_.get();
    if (!node) return;
    const engine::Vector3 s = node->transform()->lossyScale();
    const float k = std::min(s.x, s.y);
    std::vector<engine::Keyframe> keys = trail->widthCurve().keys();
    // Only the values change, each key keeps its other data; the double bound covers a curve whose
    // key count differs from the recorded one.
    for (std::size_t i = 0; i < keys.size() && i < mTrailWidthList_.size(); ++i)
        keys[i].value = mTrailWidthList_[i] * k;
    trail->SetWidthCurve(engine::AnimationCurve(std::move(keys)));
}

engine::Routine TrailRenderReset::EnableNextFrame() {
    co_await engine::NextFrame();
    if (engine::TrailRenderer* trail = mTrailRendererCom_.get()) trail->SetEnabled(true);
}

void TrailRenderReset::OnDisable() {
    if (engine::TrailRenderer* trail = mTrailRendererCom_.get()) {
        trail->Clear();
        trail->SetEnabled(false);
    }
}

void TrailRenderReset::ResetPos() {
    engine::TrailRenderer* trail = mTrailRendererCom_.get();
    if (!trail) return;
    // Read before Clear, which drops the points.
    const int n = trail->positionCount();
    trail->Clear();
    if (n > 0) trail->SetPositions(std::vector<engine::Vector3>(static_cast<std::size_t>(n), transform()->position()));
}

void TrailRenderReset::Reflect(engine::TypeBuilder<TrailRenderReset>& t) {
    t.Field("mScaleNode_", &TrailRenderReset::mScaleNode_);
}

ENGINE_REGISTER_TYPE(TrailRenderReset)

}  // namespace game
