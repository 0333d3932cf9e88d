/*
 * Registers the recipe row component with the engine's type registry.
 */
#include "screens/equipment/Evolution_ItemSAComponent.h"

namespace game {

ENGINE_REGISTER_TYPE(Evolution_ItemSAComponent);

}  // namespace game
