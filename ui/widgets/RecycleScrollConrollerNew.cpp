/*
 * Registers the forge list controller with the engine's type registry.
 */
#include "ui/widgets/RecycleScrollConrollerNew.h"

namespace game {

ENGINE_REGISTER_TYPE(RecycleScrollConrollerNew);

}  // namespace game
