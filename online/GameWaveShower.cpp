#include "online/GameWaveShower.h"

namespace game {

ENGINE_REGISTER_TYPE(GameWaveShower)

}  // namespace game
