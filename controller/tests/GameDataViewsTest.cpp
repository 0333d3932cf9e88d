/*
 * Checks that table numbers and names match the two packaged data containers and that the
 * controller reads them correctly. Compile-time asserts pin a few numbers, and the tests then load
 * the containers into a bare controller and read cells through its views. Failed reads, whether
 * from a missing column or a missing container, must end in the same exception type.
 */
#include "controller/GameManager.h"
#include "framework/data/GameDataAsset.h"
#include "framework/data/GameDataError.h"
#include "platform/engine/Resources.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

// The generated names follow the table files: numbers below 47 name the same table in both containers.
static_assert(static_cast<int>(GameDataId::GD_TYPE_StageShow) == 12);
static_assert(static_cast<int>(VornGameDataId::GD_TYPE_StageShow) == 12);
// From 47 on the two lists part: the same number is PlaneUpgrade in one and Activity_Level in the
// other. An id must therefore be used with the container its enum belongs to.
static_assert(static_cast<int>(GameDataId::GD_TYPE_PlaneUpgrade) == 47);
static_assert(static_cast<int>(VornGameDataId::GD_TYPE_Activity_Level) == 47);
static_assert(static_cast<int>(GameDataId::GD_TYPE_GD_TYPE_UnlimitStage) == 51);

using GameDataViewsTest = testsupport::EngineTest;

// A view tests true as soon as its container is set, even before LoadData, so a true view does not
// mean that its rows have been loaded.
TEST_F(GameDataViewsTest, ControllerReadsBothPackagedContainersByName) {
    auto* gm = engine::GameObject::Create("GM")->AddComponent<GameManager>();
    gm->mEditorDataKesh_ = GameDataAsset::Load("GameData");
    gm->mEditorDataVorn_ = GameDataAsset::Load("GameDataVorn");
    ASSERT_TRUE(gm->GetKeshData());
    ASSERT_TRUE(gm->GetVornData());
    gm->GetKeshEditorData()->LoadData(false);
    gm->GetVornEditorData()->LoadData(false);
    EXPECT_EQ(gm->GetKeshData().GetGameDataString(GameDataId::GD_TYPE_Item, 4, GameDataId::GD_ID_Item_Name_String),
              "Item_Name_4");
    EXPECT_EQ(log.WarningCount() + log.ErrorCount(), 0u) << log.Text();
    // A column the table does not have: the container's error names the triple.
    try {
        // Table 11 and row 4 are valid here and column 99 is not. The message has to hold all
        // three numbers, so a bad read can be traced to its cell.
        gm->GetKeshData().GetGameDataInt(GameDataId::GD_TYPE_Item, 4, 99);
        ADD_FAILURE() << "no error";
    } catch (const GameDataArgumentError& e) {
        EXPECT_NE(std::string(e.what()).find("(11, 4, 99)"), std::string::npos) << e.what();
    }
}

TEST_F(GameDataViewsTest, EveryPackagedHonorRoadLevelNamesAPackagedLoopMap) {
    auto* gm = engine::GameObject::Create("GM")->AddComponent<GameManager>();
    gm->mEditorDataVorn_ = GameDataAsset::Load("GameDataVorn");
    ASSERT_TRUE(gm->GetVornData());
    gm->GetVornEditorData()->LoadData(false);
    const int rows = gm->GetVornData().GetGameDataCount(VornGameDataId::GD_TYPE_HRShow);
    // Without this check an empty table would skip the loop and the test would pass with nothing
    // verified.
    ASSERT_GT(rows, 0);
    for (int row = 0; row < rows; ++row) {
        const std::string path(gm->GetVornData().GetGameDataString(VornGameDataId::GD_TYPE_HRShow, row,
                                                                   VornGameDataId::GD_ID_HRShow_LoopMap_String));
        // A failed EXPECT does not end the loop, so one run reports every row whose map is
        // missing.
        EXPECT_TRUE(engine::Resources::Exists(path)) << "row " << row << ": \"" << path << "\"";
    }
}

// Neither view has a container here. Testing the view gives false, while reading through it
// throws, so callers that may run before loading must test it first.
TEST_F(GameDataViewsTest, AReadWithoutAContainerThrowsLikeAMissedCell) {
    auto* gm = engine::GameObject::Create("GM")->AddComponent<GameManager>();
    EXPECT_FALSE(gm->GetKeshData());
    EXPECT_THROW(gm->GetKeshData().GetGameDataInt(GameDataId::GD_TYPE_Item, 0, 0), GameDataArgumentError);
    EXPECT_THROW(gm->GetVornData().GetGameDataCount(VornGameDataId::GD_TYPE_Item), GameDataArgumentError);
}

}  // namespace
}  // namespace game
