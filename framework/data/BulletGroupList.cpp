/*
 * Registers the wave list type with the engine's type registry.
 */
#include "framework/data/BulletGroupList.h"

namespace game {

ENGINE_REGISTER_TYPE(BulletGroupList)

}  // namespace game
