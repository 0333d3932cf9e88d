/*
 * Registers ModelFindNode with the engine; its one field is reflected in the header.
 */
#include "battle/enemies/ModelFindNode.h"

namespace game {

ENGINE_REGISTER_TYPE(ModelFindNode)

}  // namespace game
