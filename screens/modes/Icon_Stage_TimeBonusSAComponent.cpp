/*
 * Registers one component type with the engine and defines no methods.
 */
#include "screens/modes/Icon_Stage_TimeBonusSAComponent.h"

#include "platform/engine/TypeRegistry.h"

namespace game {

ENGINE_REGISTER_TYPE(Icon_Stage_TimeBonusSAComponent);

}  // namespace game
