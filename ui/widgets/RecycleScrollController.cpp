/*
 * Registers the bag list controller with the engine's type registry.
 */
#include "ui/widgets/RecycleScrollController.h"

namespace game {

ENGINE_REGISTER_TYPE(RecycleScrollController);

}  // namespace game
