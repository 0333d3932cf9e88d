/*
 * Registers the clip's event name and haptic asset for reflection; clipExecuted, being run state,
 * stays out.
 */
#include "battle/scenery/GameCustomBehaviour.h"

namespace game {

void GameCustomBehaviour::Reflect(engine::TypeBuilder<GameCustomBehaviour>& t) {
    t.Field("mCustomContent_", &GameCustomBehaviour::mCustomContent_);
    t.Field("hapticPatternAsset", &GameCustomBehaviour::hapticPatternAsset);
}

}  // namespace game
