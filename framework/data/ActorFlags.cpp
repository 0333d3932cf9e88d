#include "framework/data/ActorFlags.h"

namespace game {

ENGINE_REGISTER_TYPE(ActorFlags)

}  // namespace game
