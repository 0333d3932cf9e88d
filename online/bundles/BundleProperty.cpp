/*
 * Puts BundleProperty, whose fields its header reflects, into the engine's type registry.
 */
#include "online/bundles/BundleProperty.h"

namespace game {

ENGINE_REGISTER_TYPE(BundleProperty)

}  // namespace game
