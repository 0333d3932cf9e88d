#include "model/items/ItemData.h"
#include "model/items/PlaneExtraAB.h"
#include "model/items/PlayerPlaneData.h"
#include "model/items/StageSkill.h"
#include "model/records/DailyTaskData.h"
#include "model/records/StageAward.h"
#include "model/records/StageData.h"
#include "model/records/WeekTaskData.h"
#include "model/tests/ModelTest.h"
#include "tests/support/PackagedTables.h"

namespace game::modeltest {
namespace {

// The player model over the packaged containers: every loader and record reader of the model runs over the
// game's own tables without a warning.
class PackagedModelTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        ASSERT_TRUE(testsupport::LoadPackagedTables(*gm));
        log.Clear();
    }
    int Rows(GameDataId table) const { return gm->GetKeshData().GetGameDataCount(table); }
    void ExpectQuiet() { EXPECT_EQ(log.WarningCount() + log.ErrorCount(), 0u) << log.Text(); }
};

TEST_F(PackagedModelTest, LoadersReadTheGameTables) {
    const GameDataContainer& kesh = *gm->GetKeshEditorData();
    const GameDataContainer& vorn = *gm->GetVornEditorData();
    model->InitStageData(kesh);
    model->InitActivityModeGameData(vorn);
    model->InitFirstPlayStageData(vorn);
    model->InitBattleScenePlayerLevelUpNeedExpAndSkillInfos(kesh);
    model->InitHonorRoadStageData(vorn);
    model->InitAllPlaneData();
    model->InitTalentData();
    model->InitStageAwardData();
    model->InitEvolutionInfos();
    model->InitPassAwardData();
    ExpectQuiet();

    EXPECT_EQ(model->GetShowStageData().size(), 17u);  // sixteen stages and the coming one
    EXPECT_EQ(model->GetShowStageData()[0]->mWaveCount_, 10);
    EXPECT_EQ(model->GetShowStageData()[1]->mWaveCount_, 20);
    for (const auto& stage : model->GetShowStageData()) EXPECT_FALSE(stage->mBattleWaveDataList_.empty());
    EXPECT_EQ(model->mPlayerLevelUpNeedExpListInBattleScene_.size(), 30u);
    EXPECT_EQ(model->GetAllPlaneDataDic().size(), 12u);
    EXPECT_EQ(model->GetAllUnLockPlaneDataDic().size(), 1u);
    EXPECT_EQ(model->GetAllTalentData().size(), 9u);
    EXPECT_EQ(model->GetTalentUpgradeData().mNextLv_, 1);
    EXPECT_FALSE(model->GetStageAwardList().empty());
    EXPECT_FALSE(model->GetEvolutionList().empty());
    for (const auto& recipe : model->GetEvolutionList()) EXPECT_TRUE(recipe.mGoalEquip && recipe.mMtEquip1);
    EXPECT_FALSE(model->mActivityModeDataList_.empty());
    EXPECT_FALSE(model->mFirstPlayModeDataList_.empty());
    EXPECT_FALSE(model->mHonorRoadStageDataList_.empty());
}

TEST_F(PackagedModelTest, EveryOwnableRowMakesItsObject) {
    model->InitAllPlaneData();
    const std::pair<GameDataId, int> tables[] = {
        {GameDataId::GD_TYPE_Planes, ItemTable::kPlane},
        {GameDataId::GD_TYPE_Drones, ItemTable::kWingman},
        {GameDataId::GD_TYPE_EquitmentWeapon, ItemTable::kWeapon},
        {GameDataId::GD_TYPE_EquitmentArmor, ItemTable::kArmor},
        {GameDataId::GD_TYPE_Chip, ItemTable::kMicrochip},
        {GameDataId::GD_TYPE_EquitmentSkill, ItemTable::kSkillEquipment},
        {GameDataId::GD_TYPE_Item, ItemTable::kItem},
    };
    for (const auto& [id, table] : tables) {
        const int rows = Rows(id);
        EXPECT_GT(rows, 0) << table;
        for (int r = 0; r < rows; ++r) {
            const auto item = BaseItemData::CreateBaseItem<BaseItemData>(table, r);
            ASSERT_NE(item, nullptr) << table << "/" << r << "\n" << log.Text();
            ItemJson saved;
            item->Visit(saved);
            if (table == ItemTable::kPlane) continue;  // planes are not saved as items
            std::shared_ptr<BaseItemData> back;
            BaseItemData::CreateByJsonObject(saved, back);
            ASSERT_NE(back, nullptr) << saved.dump();
        }
    }
    // Every stage skill row that is a kind.
    for (int r = 0; r < Rows(GameDataId::GD_TYPE_StageUpgrade); ++r) {
        if (r == 41 || r == 72 || r == 84 || r == 85) continue;
        EXPECT_NE(BaseItemData::CreateBaseItem<StageSkill>(ItemTable::kStageSkill, r), nullptr) << r;
    }
    // Random rewards resolve into what their rows name.
    for (int r = 0; r < Rows(GameDataId::GD_TYPE_Item); ++r) {
        auto item = BaseItemData::CreateBaseItem<ItemData>(ItemTable::kItem, r);
        // 53 to 60 only mark the range of random-equipment kinds; nothing grants them.
        if (!item->IsRandomItem() || (r >= 53 && r <= 60)) continue;
        item->SetmCount_(3);
        int count = 0;
        for (const auto& result : item->GetRandomList()) count += result->mCount_();
        EXPECT_EQ(count, 3) << "random item " << r;
    }
    ExpectQuiet();
}

// The plane abilities' kind column counts from 1, as every List column: each row reads as the kind it is named
// after (a percent row of attack or hit points as its own kind).
TEST_F(PackagedModelTest, EveryPlaneAbilityRowReadsAsTheKindItIsNamedAfter) {
    using A = PlaneExtraABType;
    const A kinds[] = {A::pabAttack,  A::pabHP,      A::pabCritRate, A::pabCritAtk, A::pabDodge,     A::pabElement,
                       A::pabMissile, A::pabRecover, A::pabCoin,     A::pabSpeed,   A::pabAttackPer, A::pabHPPer};
    ASSERT_EQ(Rows(GameDataId::GD_TYPE_HeroSpcialStatus), static_cast<int>(std::size(kinds)));
    for (int r = 0; r < static_cast<int>(std::size(kinds)); ++r) {
        PlaneExtraAB ability;
        ability.Init(r, 5, 1);
        EXPECT_EQ(ability.mType_, kinds[r]) << "row " << r;
    }
    ExpectQuiet();
}

// The task tables' kind and jump columns count from 1 too (0: no jump): each row reads as the kind it is named
// after, with its jump (-1 none, 0 to 4 the menu pages, 5 the endless mode).
TEST_F(PackagedModelTest, EveryTaskRowReadsAsTheKindItIsNamedAfterWithItsJump) {
    using T = DailyTaskType;
    struct Row {
        T kind;
        int jump;
    };
    const Row daily[] = {
        {T::eLogin, 0},        {T::eKillEnemy, 1},        {T::ePlayNormalGame, 1}, {T::eUpgradeEquip, 2},
        {T::eForgeEquip, 2},   {T::eOpenGoldBox, 3},      {T::eWatchAD, 3},        {T::eUpdateTalent, 4},
        {T::eDismateEquip, 1}, {T::ePlayActivityGame, 4}, {T::eTimeReward, -1},    {T::ePlayEndlessGame, 5}};
    const Row weekly[] = {{T::eLogin, 0},           {T::eKillEnemy, 1},   {T::eUpgradeEquip, 2},   {T::eForgeEquip, 2},
                          {T::eCompletWeekTask, 0}, {T::eTimeReward, -1}, {T::ePlayEndlessGame, 5}};
    const auto vorn = gm->GetVornData();
    ASSERT_EQ(vorn.GetGameDataCount(VornGameDataId::GD_TYPE_DailyMission), static_cast<int>(std::size(daily)));
    ASSERT_EQ(vorn.GetGameDataCount(VornGameDataId::GD_TYPE_WeeklyMission), static_cast<int>(std::size(weekly)));
    for (int r = 0; r < static_cast<int>(std::size(daily)); ++r) {
        DailyTaskData task;
        task.Init(r);
        EXPECT_EQ(task.mDailyTaskType_, daily[r].kind) << "daily row " << r;
        EXPECT_EQ(task.mSkipIndex_, daily[r].jump) << "daily row " << r;
    }
    for (int r = 0; r < static_cast<int>(std::size(weekly)); ++r) {
        WeekTaskData task;
        task.Init(r);
        EXPECT_EQ(task.mDailyTaskType_, weekly[r].kind) << "weekly row " << r;
        EXPECT_EQ(task.mSkipIndex_, weekly[r].jump) << "weekly row " << r;
        EXPECT_FALSE(task.mAwardList_.empty()) << "weekly row " << r;
    }
    ExpectQuiet();
}

}  // namespace
}  // namespace game::modeltest
