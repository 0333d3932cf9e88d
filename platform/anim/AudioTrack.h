#pragma once

#include "platform/anim/PlayableAsset.h"
#include "platform/anim/TrackAsset.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Ref.h"

namespace engine {

// The sound an audio track's clip plays.
class AudioPlayableAsset final : public PlayableAsset {
public:
    Ref<AudioClip> clip;
    bool loop = false;
    double duration() const override { return clip ? clip->length() : 0; }
    static void Reflect(TypeBuilder<AudioPlayableAsset>& t) {
        t.Base<PlayableAsset>();
        t.Field("clip", &AudioPlayableAsset::clip);
        t.Field("loop", &AudioPlayableAsset::loop);
    }
};

// Plays the heaviest of its clips through the bound audio source, from the clip's local time,
// and stops the source when no clip has weight or the director stops.
class AudioTrack final : public TrackAsset {
public:
    std::shared_ptr<PlayableBehaviour> CreateTrackMixer(PlayableDirector& director, GameObject* owner,
                                                        int inputCount) const override;
    const std::type_info& outputType() const override;
    static void Reflect(TypeBuilder<AudioTrack>& t) { t.Base<TrackAsset>(); }
};

}  // namespace engine
