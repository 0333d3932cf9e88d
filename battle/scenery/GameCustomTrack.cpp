/*
 * Builds the mixer for a custom event track, giving it the excuteInEditorMode flag and the
 * director it runs under. On the way it relabels the track's clips from their event content, and
 * it registers the track as a kind of engine::TrackAsset.
 */
#include "battle/scenery/GameCustomTrack.h"

#include "battle/scenery/GameCustomClip.h"
#include "battle/scenery/GameCustomMixerBehaviour.h"

namespace game {

std::shared_ptr<engine::PlayableBehaviour> GameCustomTrack::CreateTrackMixer(engine::PlayableDirector& director,
                                                                             engine::GameObject*, int) const {
    auto mixer = std::make_shared<GameCustomMixerBehaviour>();
    mixer->excuteInEditorMode = excuteInEditorMode;
    mixer->director = &director;
    // Clips whose asset is of another type keep the name they had.
    for (const engine::TimelineClip& clip : clips)
        if (const auto* custom = dynamic_cast<const GameCustomClip*>(clip.asset.get()))
            clip.displayName = "自定义事件:" + custom->mCustomContent_;
    return mixer;
}

void GameCustomTrack::Reflect(engine::TypeBuilder<GameCustomTrack>& t) {
    t.Base<engine::TrackAsset>();
    t.Field("excuteInEditorMode", &GameCustomTrack::excuteInEditorMode);
}

}  // namespace game

ENGINE_REGISTER_RECORD(engine::TrackAsset, game::GameCustomTrack)
