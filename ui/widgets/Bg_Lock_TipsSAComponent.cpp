/*
 * Registers the component type with the engine and adds no behaviour.
 */
#include "ui/widgets/Bg_Lock_TipsSAComponent.h"

namespace game {

ENGINE_REGISTER_TYPE(Bg_Lock_TipsSAComponent);

}  // namespace game
