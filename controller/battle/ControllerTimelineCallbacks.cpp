/*
 * Carries out timeline callbacks on the live controller, its registered objects and the UI
 * manager, all looked up afresh on each call because any of them can be absent.
 */
#include "controller/battle/ControllerTimelineCallbacks.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "controller/links/ILoopMapSystem.h"
#include "platform/engine/GameObject.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"

namespace game {

namespace {

// The live controller; none is made for a callback.
}  // namespace

void ControllerTimelineCallbacks::ClearLoopMapSystem() {
    GameManager* gm = LiveGameManager();
    engine::GameObject* go = gm ? gm->GetRegisterGameObject("LoopMapSystem") : nullptr;
    ILoopMapSystem* map = go ? go->GetComponent<ILoopMapSystem>() : nullptr;
    // A map found here implies a controller and an object, so `gm` and `go` need no further test
    // below.
    if (!map) return;
    if (gm->GetGameModeType() == GameManager::GameModeType::eEndlessMode) {
        map->AllClear();
        return;
    }
    // The data asset goes first, then the refresh with no map, and the object is switched off
    // last.
    map->ClearLoopMapDataAsset();
    map->Refresh(nullptr);
    go->SetActive(false);
}

void ControllerTimelineCallbacks::ShowOrHideBossHp(bool show) {
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->InvokeRefreshEvent(show ? "Show" : "Hide", RefreshGroups::kUpdateBattleUI_ShowOrHideBossHP);
}

void ControllerTimelineCallbacks::DestoryLastScrollMapObject(const std::string& name) {
    GameManager* gm = LiveGameManager();
    if (engine::GameObject* go = gm ? gm->GetRegisterGameObject(name) : nullptr) engine::Object::Destroy(go);
}

void ControllerTimelineCallbacks::InitAndShowNextScrollMap() {
    // The controller itself runs the routine, so this call does not wait for the map.
    if (GameManager* gm = LiveGameManager()) gm->StartCoroutine(gm->InitAndShowNextScrollMapCoroutine());
}

}  // namespace game
