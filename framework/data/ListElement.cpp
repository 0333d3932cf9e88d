/*
 * Registers ListElement with the engine's type registry from a single source file.
 */
#include "framework/data/ListElement.h"

namespace game {

ENGINE_REGISTER_TYPE(ListElement)

}  // namespace game
