#pragma once

#include "controller/GameManager.h"
#include "framework/data/GameDataAsset.h"
#include "model/GameRunningData.h"
#include "persistence/SaveLink.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"

namespace game {

// The controller the fuzz targets read into, made once: persistence as its save link, the packaged tables
// loaded, the talents made.
inline GameManager* StartFuzzController() {
    engine::Log::SetConsole(false);
    engine::Runtime::Reset();
    SaveLink::Install();
    GameManager* gm = GameManager::LoadNewInstance();
    gm->mEditorDataKesh_ = GameDataAsset::Load("GameData");
    gm->mEditorDataVorn_ = GameDataAsset::Load("GameDataVorn");
    if (gm->mEditorDataKesh_) gm->mEditorDataKesh_->LoadData(false);
    if (gm->mEditorDataVorn_) gm->mEditorDataVorn_->LoadData(false);
    gm->mRunningData_->InitTalentData();
    return gm;
}

}  // namespace game
