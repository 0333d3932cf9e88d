#pragma once

#include "platform/anim/AnimationState.h"
#include "platform/anim/Skeleton.h"
#include "platform/anim/SkeletonDataAsset.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"

#include <memory>
#include <string>

namespace engine {

class Behaviour;

// What the world renderer (SkeletonAnimation) and the UI graphic (SkeletonGraphic) of a skeletal
// animation share: the data, the skeleton, the animation state and how it advances. Each
// advances in the animation step by scaled time (or real time with `unscaledTime`) × `timeScale`,
// unless frozen or updated by hand (`autoUpdate` off, then UpdateAnimation).
class SkeletonRenderer {
public:
    virtual ~SkeletonRenderer() = default;

    Ref<SkeletonDataAsset> skeletonDataAsset;
    std::string initialSkinName;
    // Played on track 0 by Initialize when not empty.
    std::string startingAnimation;
    bool startingLoop = true;
    float timeScale = 1;
    bool unscaledTime = false;
    bool freeze = false;
    bool autoUpdate = true;

    // Builds the skeleton and state from the data (again only with `overwrite`); without data the
    // renderer has neither.
    void Initialize(bool overwrite = false);
    bool IsInitialized() const { return skeleton_ != nullptr; }
    Skeleton* skeleton() const { return skeleton_.get(); }
    AnimationState* animationState() const { return state_.get(); }
    // Advances the state by `delta` seconds (× timeScale), frozen or not.
    void UpdateAnimation(double delta);

    // The animation step's.
    void AutoUpdate();

    template <class T>
    static void ReflectFields(TypeBuilder<T>& t) {
        t.Field("skeletonDataAsset", &SkeletonRenderer::skeletonDataAsset);
        t.Field("initialSkinName", &SkeletonRenderer::initialSkinName);
        t.Field("startingAnimation", &SkeletonRenderer::startingAnimation);
        t.Field("startingLoop", &SkeletonRenderer::startingLoop);
        t.Field("timeScale", &SkeletonRenderer::timeScale);
        t.Field("unscaledTime", &SkeletonRenderer::unscaledTime);
        t.Field("freeze", &SkeletonRenderer::freeze);
        t.Field("autoUpdate", &SkeletonRenderer::autoUpdate);
    }

protected:
    // From the component's lifecycle.
    void RendererAwake();
    void RendererEnabled(Behaviour* self);
    void RendererDisabled(Behaviour* self);

private:
    std::unique_ptr<Skeleton> skeleton_;
    std::unique_ptr<AnimationState> state_;
};

}  // namespace engine
