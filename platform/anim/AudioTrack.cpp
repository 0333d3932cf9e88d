/*
 * Plays a track's clips through one bound audio source. The director sets the inputs' times and
 * weights before it calls ProcessFrame, and the mixer then acts on the source only when the
 * heaviest input changes. OnGraphStop silences what is left.
 */
#include "platform/anim/AudioTrack.h"

#include "platform/anim/BoundObject.h"
#include "platform/anim/Playable.h"
#include "platform/audio/AudioSource.h"

namespace engine {

namespace {

class AudioMixer final : public PlayableBehaviour {
public:
    explicit AudioMixer(const AudioTrack* track) : track_(track) {}

    void ProcessFrame(Playable& mixer, const FrameData&, Object* playerData) override {
        auto* source = BoundComponent<AudioSource>(playerData);
        if (!source) return;
        const int best = mixer.HeaviestInput();
        if (best != playing_ && playing_ >= 0 && source_.get() == source) source->Stop();
        if (best >= 0 && best != playing_) {
            const auto* asset =
                dynamic_cast<const AudioPlayableAsset*>(track_->clips[static_cast<std::size_t>(best)].asset.get());
            // A clip without a sound still becomes the current one below, so it isn't looked up
            // again each frame.
            if (asset && asset->clip) {
                source->SetClip(asset->clip);
                source->SetLoop(asset->loop);
                source->Play();
                // A clip entered 2 s into its local time sounds from 2 s, not from its start.
                source->SetTime(mixer.GetInput(best)->GetTime());
            }
        }
        playing_ = best;
        source_ = source;
    }
    void OnGraphStop(Playable&) override {
        // The handle yields null once the source is gone, and playing_ is -1 when no clip was
        // chosen.
        if (AudioSource* s = source_.get(); s && playing_ >= 0) s->Stop();
        playing_ = -1;
    }

private:
    const AudioTrack* track_;
    Ref<AudioSource> source_;
    int playing_ = -1;
};

}  // namespace

std::shared_ptr<PlayableBehaviour> AudioTrack::CreateTrackMixer(PlayableDirector&, GameObject*, int) const {
    return std::make_shared<AudioMixer>(this);
}

const std::type_info& AudioTrack::outputType() const {
    return typeid(AudioSource);
}

}  // namespace engine

ENGINE_REGISTER_RECORD(engine::TrackAsset, engine::AudioTrack)
ENGINE_REGISTER_RECORD(engine::PlayableAsset, engine::AudioPlayableAsset)
