/*
 * Registers the PvP tier list controller with the engine's type registry.
 */
#include "ui/widgets/PvpRankRewardScrollController.h"

namespace game {

ENGINE_REGISTER_TYPE(PvpRankRewardScrollController);

}  // namespace game
