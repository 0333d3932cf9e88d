/*
 * Passes two scenes on to GameManager: the first loads a new instance, the second takes the
 * current one, and without an instance neither does anything.
 */
#include "controller/GameBoot.h"

#include "controller/GameManager.h"
#include "platform/engine/Log.h"

ENGINE_REGISTER_TYPE(game::GameBoot)
ENGINE_REGISTER_TYPE(game::LoadingSceneLogic)

namespace game {

void GameBoot::Start() {
    GameManager* gm = GameManager::LoadNewInstance();
    if (!gm) return;
    engine::Log::Info("StartUp: the start-up chain");
    // The coroutine runs on the controller, not on this object.
    gm->StartCoroutine(gm->StartUpChain({}));
}

void LoadingSceneLogic::Start() {
    if (GameManager* gm = GameManager::GetInstance()) gm->DoLoadingSceneLogic(nullptr);
}

}  // namespace game
