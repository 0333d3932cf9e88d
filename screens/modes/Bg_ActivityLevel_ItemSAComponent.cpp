/*
 * Registers the activity level row with the engine's type registry.
 */
#include "screens/modes/Bg_ActivityLevel_ItemSAComponent.h"

ENGINE_REGISTER_TYPE(game::Bg_ActivityLevel_ItemSAComponent)
