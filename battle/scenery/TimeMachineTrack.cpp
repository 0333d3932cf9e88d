/*
 * Builds the mixer that plays a track of time-machine clips. The mixer takes the track's settings
 * and its director, and one pass over the clips gives it a table from marker label to start time.
 * The same pass refreshes each time-machine clip's editor label. The table is filled here once, so
 * clips changed afterwards need a new mixer.
 */
#include "battle/scenery/TimeMachineTrack.h"

#include "battle/scenery/TimeMachineClip.h"
#include "battle/scenery/TimeMachineMixerBehaviour.h"
#include "platform/engine/StringFormat.h"

namespace game {

std::string TimeMachineTrack::DisplayName(const TimeMachineClip& clip) {
    switch (clip.action) {
        case TimeMachineClip::TimeMachineAction::Marker:
            return "\u25CF " + clip.markerLabel;
        case TimeMachineClip::TimeMachineAction::JumpToTime:
            return "\u21A9 " + engine::StringFormat::Format("{0}", clip.timeToJumpTo);
        case TimeMachineClip::TimeMachineAction::JumpToMarker:
            return "\u21A9\uFE0E  " + clip.markerToJumpTo;
    }
    // An action outside the three cases gets an empty label.
    return {};
}

std::shared_ptr<engine::PlayableBehaviour> TimeMachineTrack::CreateTrackMixer(engine::PlayableDirector& director,
                                                                              engine::GameObject*, int) const {
    auto mixer = std::make_shared<TimeMachineMixerBehaviour>();
    mixer->excuteInEditorMode = excuteInEditorMode;
    // The mixer holds a bare pointer, so the director must outlive the mixer's use of it.
    mixer->director = &director;
    mixer->trackName = name;
    for (const engine::TimelineClip& clip : clips) {
        const auto* tm = dynamic_cast<const TimeMachineClip*>(clip.asset.get());
        // The cast gives null for a clip without an asset as well as for one of another type, and
        // both are passed over.
        if (!tm) continue;
        // With two markers of the same label the first in clip order stays: "A" at 2 and again at
        // 5 leaves "A" at 2.
        if (tm->action == TimeMachineClip::TimeMachineAction::Marker)
            mixer->markerClips.try_emplace(tm->markerLabel, clip.start);
        clip.displayName = DisplayName(*tm);
    }
    return mixer;
}

void TimeMachineTrack::Reflect(engine::TypeBuilder<TimeMachineTrack>& t) {
    t.Base<engine::TrackAsset>();
    t.Field("excuteInEditorMode", &TimeMachineTrack::excuteInEditorMode);
}

}  // namespace game

ENGINE_REGISTER_RECORD(engine::TrackAsset, game::TimeMachineTrack)
