/*
 * Switches a decoration on or off from a draw: at rate 0.3, a draw of 0.25 hides it and 0.3 shows
 * it.
 */
#include "battle/scenery/LoopMapRandomShowObject.h"

#include "platform/engine/GameObject.h"

namespace game {

void LoopMapRandomShowObject::Roll(float r) {
    gameObject()->SetActive(mShowRate_ <= r);
}

void LoopMapRandomShowObject::Reflect(engine::TypeBuilder<LoopMapRandomShowObject>& t) {
    t.Field("mShowRate_", &LoopMapRandomShowObject::mShowRate_);
}

ENGINE_REGISTER_TYPE(LoopMapRandomShowObject)

}  // namespace game
