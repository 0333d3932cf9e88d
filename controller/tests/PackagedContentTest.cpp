#include "controller/GameManager.h"
#include "framework/sound/SoundManager.h"
#include "model/GameRunningData.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/BaseItemData.h"
#include "model/items/StageSkill.h"
#include "model/records/StageData.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Resources.h"
#include "tests/support/ControllerTest.h"
#include "tests/support/PackagedTables.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

// The controller over the packaged containers, as the start-up chain leaves it.
class PackagedContentTest : public testsupport::ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        ASSERT_TRUE(testsupport::LoadPackagedTables(*gm));
    }
};

TEST_F(PackagedContentTest, ActivityUnlockLevelsComeFromColumn17OfTheActivityTable) {
    EXPECT_EQ(GameManager::GetActivityUnlockLevel(GameManager::BossRushAcID), 5);
    EXPECT_EQ(GameManager::GetActivityUnlockLevel(GameManager::YuanzhenAcID), 6);
    EXPECT_EQ(GameManager::GetActivityUnlockLevel(0), 3);
    const int rows = gm->GetVornData().GetGameDataCount(VornGameDataId::GD_TYPE_Activity_Level);
    EXPECT_EQ(GameManager::GetActivityUnlockLevel(rows), -1);
    EXPECT_EQ(log.WarningCount() + log.ErrorCount(), 0u) << log.Text();
}

TEST_F(PackagedContentTest, EverySoundColumnNamesAPackagedClip) {
    const VornGameData vorn = gm->GetVornData();
    const int columns = vorn.container().ColumnCount(0);
    ASSERT_EQ(columns, 48);
    int sounds = 0;
    for (int c = 0; c < columns; ++c) {
        if (vorn.container().ColumnType(0, c) != DataType::ElementTypeString) continue;
        const std::string path(vorn.GetGameDataString(VornGameDataId::GD_TYPE_MainOption, 0, c));
        if (!path.starts_with("Sounds/")) continue;
        ++sounds;
        EXPECT_TRUE(engine::Resources::Load<engine::AudioClip>(path)) << "column " << c << ": " << path;
    }
    EXPECT_EQ(sounds, 39);  // 36 effects, the menu music and the endless battle and boss music

    gm->PlayMusic(static_cast<int>(VornGameDataId::GD_ID_MainOption_Se_BattleBegain_String), false);
    engine::AudioSource* music = SoundManager::GetInstance()->MusicSource();
    ASSERT_TRUE(music->clip());
    EXPECT_EQ(music->clip()->name(), "BattleBegain");
    EXPECT_FALSE(music->loop());
    gm->PlaySound(static_cast<int>(VornGameDataId::GD_ID_MainOption_Se_GoldPick_String));
    RunFrames(1);  // effects asked for in a frame play in the manager's late step
    EXPECT_EQ(SoundManager::GetInstance()->SoundSource()->activeOneShots(), 1);
    EXPECT_EQ(log.WarningCount() + log.ErrorCount(), 0u) << log.Text();
}

// Every loader of the model runs over the packaged tables, and every ownable row makes its object, without a
// warning.
TEST_F(PackagedContentTest, EveryLoaderAndReaderRunsWithoutAWarning) {
    GameRunningData& model = *gm->GetRunningData();
    const GameDataContainer& kesh = *gm->GetKeshEditorData();
    const GameDataContainer& vorn = *gm->GetVornEditorData();
    model.InitStageData(kesh);
    model.InitActivityModeGameData(vorn);
    model.InitFirstPlayStageData(vorn);
    model.InitBattleScenePlayerLevelUpNeedExpAndSkillInfos(kesh);
    model.InitHonorRoadStageData(vorn);
    model.InitBulletEmitterCreatePathArray();
    model.InitAllPlaneData();
    model.InitTalentData();
    model.InitStageAwardData();
    model.InitPassAwardData();
    model.InitEvolutionInfos();
    EXPECT_EQ(model.GetShowStageData().size(), 17u);      // sixteen stages and the coming one
    EXPECT_EQ(model.mActivityModeDataList_.size(), 14u);  // twelve activities and two more illegal-zone levels
    EXPECT_EQ(model.mFirstPlayModeDataList_.size(), 1u);
    EXPECT_EQ(model.mHonorRoadStageDataList_.size(), 3u);
    EXPECT_EQ(model.mPlayerLevelUpNeedExpListInBattleScene_.size(), 30u);
    EXPECT_EQ(model.GetAllPlaneDataDic().size(), 12u);
    EXPECT_EQ(model.GetAllTalentData().size(), 9u);
    EXPECT_EQ(model.GetStageAwardList().size(), 19u);
    EXPECT_EQ(model.GetEvolutionList().size(), 4u);
    for (const auto& stage : model.GetShowStageData()) EXPECT_FALSE(stage->mDroppableDataList_.empty());

    for (const int table : {2, 3, 4, 5, 7}) {
        for (int row = 0; row < kesh.GetGameDataCount(table); ++row) {
            EXPECT_TRUE(BaseItemData::CreateBaseItem<BaseEquipmentData>(table, row)) << table << "/" << row;
        }
    }
    for (int row = 0; row < kesh.GetGameDataCount(11); ++row) {
        const auto item = BaseItemData::CreateBaseItem<BaseItemData>(11, row);
        ASSERT_TRUE(item) << "item " << row;
        item->GetRandomItem(true);
    }
    for (int row = 0; row < kesh.GetGameDataCount(15); ++row) {
        EXPECT_TRUE(BaseItemData::CreateBaseItem<StageSkill>(15, row)) << "stage skill " << row;
    }
    EXPECT_EQ(log.WarningCount() + log.ErrorCount(), 0u) << log.Text();
}

// The wave counter is 2 while a stage's first record flies; after each cleared wave the stage ends once its count
// is below the counter, else the counter moves on, and once more past an angel wave, whose record is never flown.
// Every record that walk reaches must be linked, or the wave after an angel is missing from the stage.
TEST_F(PackagedContentTest, EveryStageLinksEachWaveItsFlowReaches) {
    GameRunningData& model = *gm->GetRunningData();
    model.InitStageData(*gm->GetKeshEditorData());
    ASSERT_FALSE(model.mAllStageDataList_.empty());
    std::string missing;
    for (int s = 0; s < static_cast<int>(model.mAllStageDataList_.size()); ++s) {
        gm->SetCurrentStageIndex(s);
        const StageData& stage = *model.mAllStageDataList_[static_cast<std::size_t>(s)];
        const int links = static_cast<int>(stage.mBattleWaveDataList_.size());
        for (int counter = 2; stage.mWaveCount_ >= counter;) {
            ++counter;
            if (gm->IsShowAngelStage(counter)) ++counter;
            if (counter - 2 >= links) {
                missing += fmt::format("stage {} ({} waves) flies record {} of its {} links\n", s + 1,
                                       stage.mWaveCount_, counter - 2, links);
                break;
            }
        }
    }
    EXPECT_EQ(missing, "");
}

}  // namespace
}  // namespace game
