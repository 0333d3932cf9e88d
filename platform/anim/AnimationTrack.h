#pragma once

#include "platform/anim/AnimationClip.h"
#include "platform/anim/PlayableAsset.h"
#include "platform/anim/TrackAsset.h"
#include "platform/engine/Ref.h"

namespace engine {

// The clip an animation track's clip shows.
class AnimationPlayableAsset final : public PlayableAsset {
public:
    Ref<AnimationClip> clip;
    double duration() const override { return clip ? clip->length : 0; }
    static void Reflect(TypeBuilder<AnimationPlayableAsset>& t) {
        t.Base<PlayableAsset>();
        t.Field("clip", &AnimationPlayableAsset::clip);
    }
};

// Shows the heaviest of its clips on the bound animator (Animator::timelineClip), at the clip's
// local time; nothing when no clip has weight.
class AnimationTrack final : public TrackAsset {
public:
    std::shared_ptr<PlayableBehaviour> CreateTrackMixer(PlayableDirector& director, GameObject* owner,
                                                        int inputCount) const override;
    const std::type_info& outputType() const override;
    static void Reflect(TypeBuilder<AnimationTrack>& t) { t.Base<TrackAsset>(); }
};

}  // namespace engine
