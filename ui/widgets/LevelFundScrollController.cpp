/*
 * Registers the level-fund list controller with the engine's type registry.
 */
#include "ui/widgets/LevelFundScrollController.h"

namespace game {

ENGINE_REGISTER_TYPE(LevelFundScrollController);

}  // namespace game
