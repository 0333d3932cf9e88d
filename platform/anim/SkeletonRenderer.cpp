/*
 * Builds a skeleton and its animation state from the data asset and advances the state while the
 * component is enabled. Enabling adds the component to one shared live list, whose step calls
 * AutoUpdate; disabling removes it.
 */
#include "platform/anim/SkeletonRenderer.h"

#include "platform/anim/LiveList.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Time.h"

namespace engine {

namespace {

LiveList<Behaviour>& Skeletons() {
    // The list holds Behaviours and SkeletonRenderer is not one, so dynamic_cast crosses to the
    // component's other base.
    static LiveList<Behaviour> list("skeletons", 20, [](Behaviour& b) {
        if (auto* r = dynamic_cast<SkeletonRenderer*>(&b)) r->AutoUpdate();
    });
    return list;
}

}  // namespace

void SkeletonRenderer::Initialize(bool overwrite) {
    if (IsInitialized() && !overwrite) return;
    // Both are dropped before the data check, so a rebuild without data leaves neither behind.
    state_.reset();
    skeleton_.reset();
    if (!skeletonDataAsset) return;
    skeleton_ = std::make_unique<Skeleton>(skeletonDataAsset);
    state_ = std::make_unique<AnimationState>(skeletonDataAsset);
    if (!initialSkinName.empty()) skeleton_->SetSkin(initialSkinName);
    if (!startingAnimation.empty()) state_->SetAnimation(0, startingAnimation, startingLoop);
}

void SkeletonRenderer::UpdateAnimation(double delta) {
    if (state_) state_->Update(delta * timeScale);
}

void SkeletonRenderer::AutoUpdate() {
    if (!autoUpdate || freeze || !state_) return;
    UpdateAnimation(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void SkeletonRenderer::RendererAwake() {
    Initialize(false);
}

void SkeletonRenderer::RendererEnabled(Behaviour* self) {
    Skeletons().Add(self);
}

void SkeletonRenderer::RendererDisabled(Behaviour* self) {
    Skeletons().Remove(self);
}

}  // namespace engine
