/*
 * Registers the scrolling activity level row with the engine's type registry.
 */
#include "screens/modes/Bg_Scroll_ActivityLevel_ItemSAComponent.h"

ENGINE_REGISTER_TYPE(game::Bg_Scroll_ActivityLevel_ItemSAComponent)
