/*
 * Registers CruiseingPlaneItemSAComponent with the engine's type registry and adds nothing else.
 */
#include "screens/stages/CruiseingPlaneItemSAComponent.h"

namespace game {}  // namespace game

ENGINE_REGISTER_TYPE(game::CruiseingPlaneItemSAComponent)
