/*
 * Runs once at start and registers nothing when the renderer, its material or the live controller
 * is absent; the renderer's shared material itself is what gets passed on.
 */
#include "battle/scenery/MapMaterialRegister.h"

#include "battle/BattleServices.h"
#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "platform/engine/MeshRenderer.h"

namespace game {

void MapMaterialRegister::Start() {
    const engine::MeshRenderer* mesh = GetComponent<engine::MeshRenderer>();
    engine::Material* material = mesh ? mesh->sharedMaterial().get() : nullptr;
    if (GameManager* gm = LiveGameManager(); gm && material) gm->RegisterSceneBackgroundMaterial(material);
}

ENGINE_REGISTER_TYPE(MapMaterialRegister)

}  // namespace game
