#pragma once

#include "platform/anim/PlayableBehaviour.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/engine/Ref.h"

#include <map>
#include <string>

namespace game {

// The custom event track's mixer: each clip that gains weight hands its event to the controller and plays
// its haptic pattern, once per run (a replayed timeline fires again).
class GameCustomMixerBehaviour : public engine::PlayableBehaviour {
public:
    std::map<std::string, double> markerClips;
    engine::Ref<engine::PlayableDirector> director;
    bool excuteInEditorMode = true;

    void OnGraphStart(engine::Playable& playable) override;
    void ProcessFrame(engine::Playable& playable, const engine::FrameData& info, engine::Object* playerData) override;
};

}  // namespace game
