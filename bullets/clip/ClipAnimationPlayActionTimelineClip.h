#pragma once

#include "bullets/clip/ClipAnimationChangeActionBehaviour.h"
#include "platform/anim/PlayableAsset.h"
#include "platform/engine/TypeRegistry.h"

#include <memory>

namespace game {

// A clip of the play-action track; its behaviour is a copy of `template` (the serialised name).
class ClipAnimationPlayActionTimelineClip : public engine::PlayableAsset {
public:
    ClipAnimationChangeActionBehaviour template_;

    std::shared_ptr<engine::PlayableBehaviour> CreatePlayable(engine::PlayableDirector&,
                                                              engine::GameObject*) const override {
        return std::make_shared<ClipAnimationChangeActionBehaviour>(template_);
    }

    static void Reflect(engine::TypeBuilder<ClipAnimationPlayActionTimelineClip>& t) {
        t.Base<engine::PlayableAsset>();
        t.Field("template", &ClipAnimationPlayActionTimelineClip::template_);
    }
};

}  // namespace game
