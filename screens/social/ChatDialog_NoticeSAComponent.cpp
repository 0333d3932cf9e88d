/*
 * Registers the notice row type with the engine; its Reflect adds nothing.
 */
#include "screens/social/ChatDialog_NoticeSAComponent.h"

namespace game {

ENGINE_REGISTER_TYPE(ChatDialog_NoticeSAComponent);

}  // namespace game
