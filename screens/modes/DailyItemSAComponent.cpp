/*
 * Registers the daily item holder with the engine's type registry.
 */
#include "screens/modes/DailyItemSAComponent.h"

#include <charconv>

namespace game {

ENGINE_REGISTER_TYPE(DailyItemSAComponent);

}  // namespace game
