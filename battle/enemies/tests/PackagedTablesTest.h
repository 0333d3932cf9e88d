#pragma once

#include "framework/data/GameDataAsset.h"
#include "tests/support/ControllerTest.h"

namespace testsupport {

// A controller over the packaged data-table containers, as the start-up chain leaves it.
class PackagedTablesTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        gm->mEditorDataKesh_ = game::GameDataAsset::Load("GameData");
        gm->mEditorDataVorn_ = game::GameDataAsset::Load("GameDataVorn");
        ASSERT_TRUE(gm->mEditorDataKesh_ && gm->mEditorDataVorn_);
        gm->mEditorDataKesh_->LoadData(false);
        gm->mEditorDataVorn_->LoadData(false);
    }
};

}  // namespace testsupport
