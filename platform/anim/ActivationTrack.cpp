/*
 * Switches a bound object on and off from the weights of a track's clips. The track creates one
 * mixer per call; the mixer compares the weights on each processed frame and settles the object's
 * final state when the graph stops.
 */
#include "platform/anim/ActivationTrack.h"

#include "platform/anim/BoundObject.h"
#include "platform/anim/Playable.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/engine/EnumNames.h"

namespace engine {

ENGINE_REGISTER_ENUM_NAMES(ActivationTrack::PostPlaybackState,
                           {{"Active", ActivationTrack::PostPlaybackState::Active},
                            {"Inactive", ActivationTrack::PostPlaybackState::Inactive},
                            {"Revert", ActivationTrack::PostPlaybackState::Revert},
                            {"LeaveAsIs", ActivationTrack::PostPlaybackState::LeaveAsIs}});

namespace {

class ActivationMixer final : public PlayableBehaviour {
public:
    explicit ActivationMixer(const ActivationTrack* track) : track_(track) {}

    void ProcessFrame(Playable& mixer, const FrameData&, Object* playerData) override {
        GameObject* g = BoundGameObject(playerData);
        if (!g) return;
        // The state is noted once, before the mixer's first SetActive, because Revert needs what
        // the object was before the track touched it.
        if (!seen_) {
            seen_ = true;
            wasActive_ = g->activeSelf();
        }
        // One input above 0 is enough; with no inputs, or all at 0, the object is switched off.
        // SetActive is called on a change only.
        bool active = false;
        for (int i = 0; i < mixer.GetInputCount(); ++i) active = active || mixer.GetInputWeight(i) > 0;
        if (g->activeSelf() != active) g->SetActive(active);
    }
    // The object bound when the run ends takes the track's post-playback state.
    void OnGraphStop(Playable& mixer) override {
        // No player data is passed here, so the binding is looked up again through the director.
        GameObject* g = BoundGameObject(mixer.director()->GetGenericBinding(track_));
        if (!g) return;
        using P = ActivationTrack::PostPlaybackState;
        const P post = track_->postPlaybackState;
        if (post == P::Active) g->SetActive(true);
        if (post == P::Inactive) g->SetActive(false);
        // If no frame was processed there is no noted state, and Revert leaves the object alone.
        // LeaveAsIs matches none of these tests.
        if (post == P::Revert && seen_) g->SetActive(wasActive_);
    }

private:
    // Not owned: the track must outlive its mixer.
    const ActivationTrack* track_;
    bool seen_ = false;
    bool wasActive_ = false;
};

}  // namespace

void ActivationTrack::Reflect(TypeBuilder<ActivationTrack>& t) {
    t.Base<TrackAsset>();
    t.Field("postPlaybackState", &ActivationTrack::postPlaybackState);
}

std::shared_ptr<PlayableBehaviour> ActivationTrack::CreateTrackMixer(PlayableDirector&, GameObject*, int) const {
    return std::make_shared<ActivationMixer>(this);
}

const std::type_info& ActivationTrack::outputType() const {
    return typeid(GameObject);
}

}  // namespace engine

ENGINE_REGISTER_RECORD(engine::TrackAsset, engine::ActivationTrack)
