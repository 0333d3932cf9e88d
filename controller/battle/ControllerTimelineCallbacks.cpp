#include "controller/battle/ControllerTimelineCallbacks.h"

#include "controller/GameManager.h"
#include "controller/links/ILoopMapSystem.h"
#include "platform/engine/GameObject.h"
#include "ui/UI_Manager.h"

namespace game {

namespace {

// The live controller; none is made for a callback.
GameManager* Controller() {
    return GameManager::IsInstantiated() ? GameManager::GetInstance() : nullptr;
}

}  // namespace

void ControllerTimelineCallbacks::ClearLoopMapSystem() {
    GameManager* gm = Controller();
    engine::GameObject* go = gm ? gm->GetRegisterGameObject("LoopMapSystem") : nullptr;
    ILoopMapSystem* map = go ? go->GetComponent<ILoopMapSystem>() : nullptr;
    if (!map) return;
    if (gm->GetGameModeType() == GameManager::GameModeType::eEndlessMode) {
        map->AllClear();
        return;
    }
    map->ClearLoopMapDataAsset();
    map->Refresh(nullptr);
    go->SetActive(false);
}

void ControllerTimelineCallbacks::ShowOrHideBossHp(bool show) {
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->InvokeRefreshEvent(show ? "Show" : "Hide", "UpdateBattleUI_ShowOrHideBossHP");
}

void ControllerTimelineCallbacks::DestoryLastScrollMapObject(const std::string& name) {
    GameManager* gm = Controller();
    if (engine::GameObject* go = gm ? gm->GetRegisterGameObject(name) : nullptr) engine::Object::Destroy(go);
}

void ControllerTimelineCallbacks::InitAndShowNextScrollMap() {
    if (GameManager* gm = Controller()) gm->StartCoroutine(gm->InitAndShowNextScrollMapCoroutine());
}

}  // namespace game
