/*
 * Registers EnemyInfomation with the engine's type registry.
 */
#include "framework/data/EnemyInfomation.h"

namespace game {

ENGINE_REGISTER_TYPE(EnemyInfomation)

}  // namespace game
