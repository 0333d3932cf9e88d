#include "framework/data/ActorInfo.h"

namespace game {

ENGINE_REGISTER_TYPE(ActorInfo)

}  // namespace game
