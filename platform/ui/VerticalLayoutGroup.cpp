/*
 * Registers the vertical layout group as an engine type.
 */
#include "platform/ui/VerticalLayoutGroup.h"

namespace engine {

ENGINE_REGISTER_TYPE(VerticalLayoutGroup)

}  // namespace engine
