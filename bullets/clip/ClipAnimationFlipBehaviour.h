#pragma once

#include "bullets/clip/ClipAnimation.h"
#include "platform/anim/PlayableBehaviour.h"
#include "platform/engine/Ref.h"

namespace game {

// Forces a flip clip's mirror onto the bound player while the clip plays; gives the player its own mirror
// back when the graph stops.
class ClipAnimationFlipBehaviour : public engine::PlayableBehaviour {
public:
    void ProcessFrame(engine::Playable& playable, const engine::FrameData& frame, engine::Object* playerData) override;
    void OnGraphStop(engine::Playable& playable) override;

    bool FlipY_ = false;
    engine::Ref<ClipAnimation> ClipAnimation_;
};

}  // namespace game
