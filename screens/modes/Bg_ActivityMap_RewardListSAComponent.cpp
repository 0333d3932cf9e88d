/*
 * Registers the reward preview parent with the engine's type registry.
 */
#include "screens/modes/Bg_ActivityMap_RewardListSAComponent.h"

#include <charconv>

namespace game {}  // namespace game

ENGINE_REGISTER_TYPE(game::Bg_ActivityMap_RewardListSAComponent)
