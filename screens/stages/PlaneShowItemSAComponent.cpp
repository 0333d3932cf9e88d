/*
 * Registers the type with the engine; its behaviour is inherited.
 */
#include "screens/stages/PlaneShowItemSAComponent.h"

namespace game {}  // namespace game

ENGINE_REGISTER_TYPE(game::PlaneShowItemSAComponent)
