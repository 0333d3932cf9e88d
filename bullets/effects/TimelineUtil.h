#pragma once

#include "platform/anim/AnimationTrack.h"
#include "platform/anim/PlayableAsset.h"
#include "platform/anim/TimelineAsset.h"
#include "platform/anim/TimelineClip.h"
#include "platform/anim/TrackAsset.h"
#include "platform/engine/AnimationCurve.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

// Builds timeline tracks and clips for editor tools.
class TimelineUtil {
public:
    // A new track of kind T named trackName, appended to the timeline (after `parent` when given, the way a
    // child track follows its group here, where tracks are not nested).
    template <class T>
    static T* CreateTrackAsset(engine::TimelineAsset& timelineAsset, const std::string& trackName,
                               const engine::TrackAsset* parent = nullptr) {
        auto track = std::make_shared<T>();
        track->name = trackName;
        auto at = timelineAsset.tracks.end();
        for (auto it = timelineAsset.tracks.begin(); parent && it != timelineAsset.tracks.end(); ++it)
            if (it->get() == parent) at = it + 1;
        T* made = track.get();
        timelineAsset.tracks.insert(at, std::move(track));
        return made;
    }

    // A default clip on the track playing the asset.
    static engine::TimelineClip& CreateTimelineClip(engine::TrackAsset& parent,
                                                    std::shared_ptr<engine::PlayableAsset> playableAsset);
    // A clip named "Recorded" whose curves clip is named "Track Parameters".
    static engine::TimelineClip& CreateRecordableClip(engine::AnimationTrack& animationTrack);
    static engine::AnimationCurve CreateAnimationCurve(const std::vector<engine::Keyframe>& keys);
};

}  // namespace game
