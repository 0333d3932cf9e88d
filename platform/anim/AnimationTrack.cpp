/*
 * Lets a timeline drive an Animator: each frame the track's mixer picks its heaviest input and
 * hands that clip and its local time to the bound animator, which only stores them.
 */
#include "platform/anim/AnimationTrack.h"

#include "platform/anim/Animator.h"
#include "platform/anim/BoundObject.h"
#include "platform/anim/Playable.h"

namespace engine {

namespace {

class AnimationMixer final : public PlayableBehaviour {
public:
    explicit AnimationMixer(const AnimationTrack* track) : track_(track) {}

    void ProcessFrame(Playable& mixer, const FrameData&, Object* playerData) override {
        auto* animator = BoundComponent<Animator>(playerData);
        if (!animator) return;
        const int best = mixer.HeaviestInput();
        // A negative index means no input has weight; the null clip clears what an earlier frame
        // showed.
        if (best < 0) return animator->Internal_ShowTimelineClip(nullptr, 0);
        // Input numbers index the track's clips, so both must keep the same order. An asset of
        // another type shows no clip.
        const auto* asset =
            dynamic_cast<const AnimationPlayableAsset*>(track_->clips[static_cast<std::size_t>(best)].asset.get());
        animator->Internal_ShowTimelineClip(asset ? asset->clip : nullptr, mixer.GetInput(best)->GetTime());
    }

private:
    // Not owned: the track must outlive its mixers.
    const AnimationTrack* track_;
};

}  // namespace

std::shared_ptr<PlayableBehaviour> AnimationTrack::CreateTrackMixer(PlayableDirector&, GameObject*, int) const {
    return std::make_shared<AnimationMixer>(this);
}

const std::type_info& AnimationTrack::outputType() const {
    return typeid(Animator);
}

}  // namespace engine

ENGINE_REGISTER_RECORD(engine::TrackAsset, engine::AnimationTrack)
ENGINE_REGISTER_RECORD(engine::PlayableAsset, engine::AnimationPlayableAsset)
