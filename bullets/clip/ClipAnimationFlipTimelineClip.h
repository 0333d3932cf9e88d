/*
 * Carries one reflected mirror value from a flip clip to the behaviour that applies it.
 * CreatePlayable makes a new behaviour on each call and copies FlipY_ into it, so a later edit of
 * the clip does not reach behaviours already made.
 */
#pragma once

#include "bullets/clip/ClipAnimationFlipBehaviour.h"
#include "platform/anim/PlayableAsset.h"
#include "platform/engine/TypeRegistry.h"

#include <memory>

namespace game {

// A clip of the flip track: the mirror value it forces.
class ClipAnimationFlipTimelineClip : public engine::PlayableAsset {
public:
    bool FlipY_ = false;

    std::shared_ptr<engine::PlayableBehaviour> CreatePlayable(engine::PlayableDirector&,
                                                              engine::GameObject*) const override {
        auto b = std::make_shared<ClipAnimationFlipBehaviour>();
        b->FlipY_ = FlipY_;
        return b;
    }

    static void Reflect(engine::TypeBuilder<ClipAnimationFlipTimelineClip>& t) {
        t.Base<engine::PlayableAsset>();
        t.Field("FlipY_", &ClipAnimationFlipTimelineClip::FlipY_);
    }
};

}  // namespace game
