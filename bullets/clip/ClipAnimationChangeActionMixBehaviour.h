#pragma once

#include "bullets/clip/ClipAnimation.h"
#include "platform/anim/Playable.h"
#include "platform/anim/PlayableBehaviour.h"
#include "platform/engine/Ref.h"

#include <vector>

namespace game {

// The mixer of a play-action track: while one clip is at full weight, the bound player shows that clip's
// action through its override, timed by the timeline's frames since the clip began; otherwise the player
// runs its own playback.
class ClipAnimationChangeActionMixBehaviour : public engine::PlayableBehaviour {
public:
    void ProcessFrame(engine::Playable& playable, const engine::FrameData& frame, engine::Object* playerData) override;
    void PreviewEditModePose(engine::Playable& playable, ClipAnimation& player) const;

    int TimeLineFpsRate_ = 0;
    double TotalDuration_ = 0;
    engine::Ref<ClipAnimation> ClipAnimation_;
    // Start and end of every clip of the track, in seconds, two entries per clip.
    std::vector<float> ClipStartEndTimeList_;
};

}  // namespace game
