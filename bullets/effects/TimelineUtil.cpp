/*
 * Adds clips to timeline tracks, laying each new one after the last in the track's list. The
 * recordable variant prepares an animation asset and then goes through the general method.
 */
#include "bullets/effects/TimelineUtil.h"

#include "platform/anim/AnimationClip.h"
#include "platform/engine/DataAsset.h"

namespace game {

namespace {

// A new clip's length when its asset suggests none.
constexpr double kDefaultClipDuration = 5;

}  // namespace

engine::TimelineClip& TimelineUtil::CreateTimelineClip(engine::TrackAsset& parent,
                                                       std::shared_ptr<engine::PlayableAsset> playableAsset) {
    engine::TimelineClip clip;
    // A last clip with start 2 and duration 3 puts the new one at 5.
    clip.start = parent.clips.empty() ? 0 : parent.clips.back().end();
    // Read before the move below empties playableAsset. A null asset or a duration of 0 leads to
    // the default length.
    const double suggested = playableAsset ? playableAsset->duration() : 0;
    clip.duration = suggested > 0 ? suggested : kDefaultClipDuration;
    clip.asset = std::move(playableAsset);
    parent.clips.push_back(std::move(clip));
    // The reference points into parent.clips, so do not hold it across later changes to that list.
    return parent.clips.back();
}

engine::TimelineClip& TimelineUtil::CreateRecordableClip(engine::AnimationTrack& animationTrack) {
    auto asset = std::make_shared<engine::AnimationPlayableAsset>();
    auto* curves = engine::DataAsset::CreateInstance<engine::AnimationClip>();
    curves->SetName("Track Parameters");
    // Must be set before the call below, which moves asset away.
    asset->clip = curves;
    engine::TimelineClip& clip = CreateTimelineClip(animationTrack, std::move(asset));
    clip.displayName = "Recorded";
    return clip;
}

engine::AnimationCurve TimelineUtil::CreateAnimationCurve(const std::vector<engine::Keyframe>& keys) {
    return engine::AnimationCurve(keys);
}

}  // namespace game
