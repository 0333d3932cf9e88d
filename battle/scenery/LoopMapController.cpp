/*
 * Asks the registered looping map, once at start, to insert a clip and glide to it. The map needs
 * a built chain by then, since InsertMapClip only warns when it finds none to join.
 */
#include "battle/scenery/LoopMapController.h"

#include "battle/BattleServices.h"
#include "battle/scenery/LoopMapSystem.h"
#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"

namespace game {

void LoopMapController::Start() {
    GameManager* gm = LiveGameManager();
    if (auto* map = gm ? gm->GetRegisterGameObject<LoopMapSystem>("LoopMapSystem") : nullptr)
        map->InsertMapClip(mClip_.get(), mMovePos_, mMoveTime_, mEaseType_);
}

void LoopMapController::Reflect(engine::TypeBuilder<LoopMapController>& t) {
    t.Field("mClip_", &LoopMapController::mClip_);
    t.Field("mMovePos_", &LoopMapController::mMovePos_);
    t.Field("mMoveTime_", &LoopMapController::mMoveTime_);
    t.Field("mEaseType_", &LoopMapController::mEaseType_);
}

ENGINE_REGISTER_TYPE(LoopMapController)

}  // namespace game
