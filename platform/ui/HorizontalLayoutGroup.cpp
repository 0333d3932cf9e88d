/*
 * Registers the row layout type, whose behaviour sits in its header.
 */
#include "platform/ui/HorizontalLayoutGroup.h"

namespace engine {

ENGINE_REGISTER_TYPE(HorizontalLayoutGroup)

}  // namespace engine
