/*
 * Builds the playing behaviour from a timeline clip's data and registers the clip as a
 * PlayableAsset record.
 */
#include "battle/scenery/GameCustomClip.h"

namespace game {

std::shared_ptr<engine::PlayableBehaviour> GameCustomClip::CreatePlayable(engine::PlayableDirector&,
                                                                          engine::GameObject*) const {
    auto b = std::make_shared<GameCustomBehaviour>(template_);
    // The clip's own two values replace those copied from template_, even when they are empty.
    b->mCustomContent_ = mCustomContent_;
    b->hapticPatternAsset = hapticPatternAsset;
    b->clipExecuted = false;
    return b;
}

void GameCustomClip::Reflect(engine::TypeBuilder<GameCustomClip>& t) {
    t.Base<engine::PlayableAsset>();
    t.Field("template", &GameCustomClip::template_);
    t.Field("mCustomContent_", &GameCustomClip::mCustomContent_);
    t.Field("hapticPatternAsset", &GameCustomClip::hapticPatternAsset);
}

}  // namespace game

ENGINE_REGISTER_RECORD(engine::PlayableAsset, game::GameCustomClip)
