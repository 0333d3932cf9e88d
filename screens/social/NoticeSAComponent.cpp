/*
 * Registers the holder type with the engine; its Reflect adds nothing.
 */
#include "screens/social/NoticeSAComponent.h"

namespace game {

ENGINE_REGISTER_TYPE(NoticeSAComponent);

}  // namespace game
