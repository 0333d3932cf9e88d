/*
 * Registers the chest block's component type with the engine.
 */
#include "screens/chests/ChestBlockSAComponent.h"

namespace game {

ENGINE_REGISTER_TYPE(ChestBlockSAComponent);

}  // namespace game
