#pragma once

#include "controller/GameManager.h"
#include "framework/data/GameDataAsset.h"
#include "framework/data/GameDataContainer.h"

namespace testsupport {

// Gives the controller the two packaged data containers, loaded as the start-up chain loads them; false when
// either is missing.
inline bool LoadPackagedTables(game::GameManager& gm) {
    gm.mEditorDataKesh_ = game::GameDataAsset::Load("GameData");
    gm.mEditorDataVorn_ = game::GameDataAsset::Load("GameDataVorn");
    if (!gm.mEditorDataKesh_ || !gm.mEditorDataVorn_) return false;
    gm.mEditorDataKesh_->LoadData(false);
    gm.mEditorDataVorn_->LoadData(false);
    return true;
}

}  // namespace testsupport
