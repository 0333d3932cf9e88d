/*
 * Moves an object once to a spot on the battle playfield: Start either places it directly or
 * starts a coroutine that waits and then makes the same call. The game manager and its playfield
 * are read at the moment of placing, not at Start.
 */
#include "battle/effects/ScreenPositionSetter.h"

#include "battle/BattlePlayfield.h"
#include "battle/BattleServices.h"
#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "platform/engine/Transform.h"

namespace game {

void ScreenPositionSetter::Start() {
    if (mDelayTime_ <= 0)
        SetScreenPosition();
    else
        StartCoroutine(DelaySet());
}

engine::Routine ScreenPositionSetter::DelaySet() {
    co_await engine::WaitForSeconds(mDelayTime_);
    SetScreenPosition();
}

void ScreenPositionSetter::SetScreenPosition() {
    const GameManager* gm = LiveGameManager();
    // Without a live game the object stays where it is, and no later try follows.
    if (!gm) return;
    const engine::Vector2 p = BattlePlayfield::Point(*gm, mDestinationXPercent, mDestinationYPercent);
    // The object's own z is written back, so its depth stays as it was.
    transform()->SetPosition({p.x, p.y, transform()->position().z});
}

void ScreenPositionSetter::Reflect(engine::TypeBuilder<ScreenPositionSetter>& t) {
    using F = ScreenPositionSetter;
    t.Field("mDestinationYPercent", &F::mDestinationYPercent);
    t.Field("mDestinationXPercent", &F::mDestinationXPercent);
    t.Field("mDelayTime_", &F::mDelayTime_);
}

ENGINE_REGISTER_TYPE(ScreenPositionSetter)

}  // namespace game
