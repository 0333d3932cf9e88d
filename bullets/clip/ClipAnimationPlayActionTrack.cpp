/*
 * Builds the mixer of a play-action track from the director's timeline, the owner's ClipAnimation
 * and the times of the track's clips.
 */
#include "bullets/clip/ClipAnimationPlayActionTrack.h"

#include "bullets/clip/ClipAnimationChangeActionMixBehaviour.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/anim/TimelineAsset.h"
#include "platform/engine/GameObject.h"

namespace game {
std::shared_ptr<engine::PlayableBehaviour> ClipAnimationPlayActionTrack::CreateTrackMixer(
    engine::PlayableDirector& director, engine::GameObject* owner, int) const {
    auto mixer = std::make_shared<ClipAnimationChangeActionMixBehaviour>();
    const engine::TimelineAsset* timeline = director.playableAsset().get();
    // The cast drops any fraction of the frame rate, and 0 stands for a director without a
    // timeline.
    mixer->TimeLineFpsRate_ = timeline ? static_cast<int>(timeline->frameRate) : 0;
    mixer->TotalDuration_ = director.duration();
    mixer->ClipAnimation_ = owner ? owner->GetComponent<ClipAnimation>() : nullptr;
    // Starts and ends alternate in one flat list, clip i at 2i and 2i + 1: clips over 0 to 1.5 and
    // 2 to 3 give {0, 1.5, 2, 3}.
    for (const engine::TimelineClip& clip : clips) {
        mixer->ClipStartEndTimeList_.push_back(static_cast<float>(clip.start));
        mixer->ClipStartEndTimeList_.push_back(static_cast<float>(clip.end()));
    }
    return mixer;
}

const std::type_info& ClipAnimationPlayActionTrack::outputType() const {
    return typeid(ClipAnimation);
}

}  // namespace game

ENGINE_REGISTER_RECORD(engine::TrackAsset, game::ClipAnimationPlayActionTrack)
