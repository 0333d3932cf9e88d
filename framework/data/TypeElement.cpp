/*
 * Registers TypeElement so that the engine's type registry knows it.
 */
#include "framework/data/TypeElement.h"

namespace game {

ENGINE_REGISTER_TYPE(TypeElement)

}  // namespace game
