#pragma once

#include "framework/data/GameDataAsset.h"
#include "framework/data/GameDataContainer.h"
#include "model/GameRunState.h"

namespace testsupport {

// Gives the run state (the controller's, or a model test's host) the two packaged data containers, loaded as the
// start-up chain loads them; false when either is missing.
inline bool LoadPackagedTables(game::GameRunState& gm) {
    gm.mEditorDataKesh_ = game::GameDataAsset::Load("GameData");
    gm.mEditorDataVorn_ = game::GameDataAsset::Load("GameDataVorn");
    if (!gm.mEditorDataKesh_ || !gm.mEditorDataVorn_) return false;
    gm.mEditorDataKesh_->LoadData(false);
    gm.mEditorDataVorn_->LoadData(false);
    return true;
}

}  // namespace testsupport
