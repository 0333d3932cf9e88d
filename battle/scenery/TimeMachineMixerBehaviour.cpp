/*
 * Each frame, walks the track's inputs and moves the director's time for weighted jump clips whose
 * condition holds. The target is the clip's own time or a start time looked up in markerClips.
 */
#include "battle/scenery/TimeMachineMixerBehaviour.h"

#include "battle/scenery/TimeMachineBehaviour.h"
#include "platform/anim/Playable.h"
#include "platform/engine/Log.h"

namespace game {

void TimeMachineMixerBehaviour::ProcessFrame(engine::Playable& playable, const engine::FrameData&, engine::Object*) {
    if (!excuteInEditorMode) return;
    // A director set on the mixer takes precedence over the playable's own.
    engine::PlayableDirector* d = director ? director.get() : playable.director();
    if (!d) return;
    using Action = TimeMachineBehaviour::TimeMachineAction;
    for (int i = 0; i < playable.GetInputCount(); ++i) {
        if (playable.GetInputWeight(i) <= 0) continue;
        auto* b = playable.GetInput(i)->GetBehaviour<TimeMachineBehaviour>();
        if (!b || b->clipExecuted || b->action == Action::Marker || !b->ConditionMet()) continue;
        if (b->action == Action::JumpToTime) {
            d->SetTime(b->timeToJumpTo);
        } else {
            const auto it = markerClips.find(b->markerToJumpTo);
            if (it == markerClips.end()) {
                const auto asset = d->playableAsset();
                engine::Log::Warning("TimeMachineTrack \"" + trackName + "\" of " +
                                     (asset ? asset->name() : std::string("a timeline")) + ": markerToJumpTo \"" +
                                     b->markerToJumpTo + "\" names no marker; no jump");
                // Marks the clip as done so the warning is not logged again every frame.
                b->clipExecuted = true;
                continue;
            }
            d->SetTime(it->second);
        }
        // Stays false so the clip can jump again when playback returns to it, which lets a loop
        // repeat until its condition changes.
        b->clipExecuted = false;
    }
}

}  // namespace game
