/*
 * Ties a scene object to the controller's registry: Awake enters it under its reflected name
 * field, and OnDestroy takes it out by object, not by name.
 */
#include "controller/GameMangerRegister.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"

ENGINE_REGISTER_TYPE(game::GameMangerRegister)

namespace game {

void GameMangerRegister::Reflect(engine::TypeBuilder<GameMangerRegister>& t) {
    t.Field("mRegisterName_", &GameMangerRegister::mRegisterName_)
        .Field("mAfterRegisterInactive_", &GameMangerRegister::mAfterRegisterInactive_);
}

void GameMangerRegister::Awake() {
    if (GameManager* gm = GameManager::GetInstance()) gm->RegisterGameObject(mRegisterName_, gameObject());
    // Switched off last, once the object is registered; it stays registered while inactive, until
    // OnDestroy.
    if (mAfterRegisterInactive_) gameObject()->SetActive(false);
}

void GameMangerRegister::OnDestroy() {
    // A late destruction (scene unload, quit) must not make a new controller.
    if (GameManager* gm = LiveGameManager()) gm->UnregisterGameObject(gameObject());
}

}  // namespace game
