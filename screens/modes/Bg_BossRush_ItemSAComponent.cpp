/*
 * Registers the boss rush row with the engine's type registry.
 */
#include "screens/modes/Bg_BossRush_ItemSAComponent.h"

ENGINE_REGISTER_TYPE(game::Bg_BossRush_ItemSAComponent)
