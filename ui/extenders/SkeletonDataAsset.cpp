/*
 * Registers SkeletonDataAsset as an engine type; its members are defined in the header.
 */
#include "ui/extenders/SkeletonDataAsset.h"

namespace game {

ENGINE_REGISTER_TYPE(SkeletonDataAsset);

}  // namespace game
