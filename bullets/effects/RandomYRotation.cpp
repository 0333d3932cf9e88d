/*
 * Rolls a new angle in OnEnable, so an object that is switched off and on again turns anew.
 */
#include "bullets/effects/RandomYRotation.h"

#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"

namespace game {

void RandomYRotation::OnEnable() {
    // 360 is excluded, giving 0 to 359.
    const int y = engine::Random::Range(0, 360);
    transform()->SetLocalEulerAngles(engine::Vector3(0, static_cast<float>(y), 0));
}

ENGINE_REGISTER_TYPE(RandomYRotation)

}  // namespace game
