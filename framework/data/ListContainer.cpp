/*
 * Registers the ListContainer type with the engine's type registry.
 */
#include "framework/data/ListContainer.h"

namespace game {

ENGINE_REGISTER_TYPE(ListContainer)

}  // namespace game
