/*
 * Registers the evolution recipes' scroll controller with the engine's type registry.
 */
#include "ui/widgets/EvolutionScrollController.h"

namespace game {

ENGINE_REGISTER_TYPE(EvolutionScrollController);

}  // namespace game
