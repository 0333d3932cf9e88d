#pragma once

#include "platform/anim/PlayableBehaviour.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/engine/Ref.h"

#include <map>
#include <string>

namespace game {

// The time-machine track's mixer: a weighted jump clip whose condition holds moves the director's time, again
// each time the clip is reached.
class TimeMachineMixerBehaviour : public engine::PlayableBehaviour {
public:
    // Marker label to its clip's start time (the first marker of a label).
    std::map<std::string, double> markerClips;
    engine::Ref<engine::PlayableDirector> director;
    bool excuteInEditorMode = true;
    // For the log line of a jump to a marker the track does not hold.
    std::string trackName;

    void ProcessFrame(engine::Playable& playable, const engine::FrameData& info, engine::Object* playerData) override;
};

}  // namespace game
