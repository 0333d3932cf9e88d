/*
 * Registers the map cell's type with the engine; nothing else happens here.
 */
#include "screens/modes/Expedition_Level_ItemSAComponent.h"

#include "platform/engine/TypeRegistry.h"

namespace game {

ENGINE_REGISTER_TYPE(Expedition_Level_ItemSAComponent);

}  // namespace game
