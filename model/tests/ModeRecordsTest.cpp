/*
 * Checks how the player model turns table rows into the records of its game modes and how those
 * modes pick from them: expeditions, the honor road, matches, sweeps, the world boss and bounties.
 * The table tests share one path: rows are put into the fixture's two table sets, Load builds
 * containers from them for the host, the Init methods make the records, and then getters and stage
 * setters are checked. The order matters, since rows put after a Load reach the model only through
 * another one. The random match draws are repeated, and the set of their results is compared.
 */
#include "model/items/ItemData.h"
#include "model/records/StageData.h"
#include "model/records/SweepData.h"
#include "model/tests/ModelTest.h"
#include "platform/engine/Random.h"
#include "tests/support/NeutralUiLinks.h"
#include "ui/links/ChatLinks.h"

#include <set>

namespace game::modeltest {
namespace {

// Fixture whose two table sets start with thirty rows in table 11, named I0 to I29. Links such as
// Item/I4|500 name their row by that text, so a reward on I4 comes back as table 11, row 4. A test
// that links to an item past I29 has to put that row itself.
class ModeRecordsTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        for (int r = 0; r < 30; ++r) {
            kesh.Put(11, r, "I" + std::to_string(r));
            vorn.Put(11, r, "I" + std::to_string(r));
        }
    }
    // Installs a fresh stage of the given activity with two blank wave sets. The two serve as a
    // marker: a setter that replaces the waves leaves another size, one that declines leaves 2.
    // The model holds the stage, so a reference from an earlier call must not be used after the
    // next call, which drops that hold.
    StageData& Current(ActivityType type) {
        model->mCurrentStageData_ = std::make_shared<StageData>();
        model->mCurrentStageData_->mActivityType_ = type;
        model->mCurrentStageData_->mBattleWaveDataList_.resize(2);
        return *model->mCurrentStageData_;
    }
};

// Expedition events: every record takes row 0's pictures and its own title; battle rows keep their wave sets by
// difficulty (other tables and difficulties left out), the quiz row its questions.
TEST_F(ModeRecordsTest, ExpeditionRecordsAndTheBattlePreparation) {
    for (int r = 0; r < 4; ++r) vorn.Put(66, r, "X" + std::to_string(r), {{0, std::to_string(10 + r)}});
    // X0, X1 and X2 go to difficulties 0, 1 and 2 with the wave texts 10, 11 and 12. X3 names
    // difficulty 5 and the item link another table, so neither adds a set; were the item taken,
    // difficulty 0 would hold two sets instead of one.
    vorn.Put(67, 0, "E0", {{0, "pic/normal-lock"}, {11, "pic/now"}, {12, "T0"}},
             {"Expedition/X0|0", "Expedition/X1|1", "Expedition/X2|2", "Expedition/X3|5", "Item/I3|0"});
    // Row 1 has a lock picture of its own and no current picture, so the checks on event 1 can
    // tell row 0's shared pictures from the row's own, while the title T1 must still come from row
    // 1.
    vorn.Put(67, 1, "E1", {{0, "pic/other"}, {12, "T1"}}, {"Expedition/X3|0"});
    for (int r = 2; r < 8; ++r) vorn.Put(67, r, "E" + std::to_string(r), {{12, "T" + std::to_string(r)}});
    vorn.Put(68, 0, "Q0", {{0, "Q_0"}, {1, "1"}});
    vorn.Put(69, 0, "B0", {}, {"Item/I4|300", "Item/I5|7"});
    vorn.Put(70, 1, "D1", {{0, "Name1"}, {4, "15"}});
    // Each step is the recommended attack, the change of enemy attack and the change of enemy hit
    // points, written to columns 0, 2 and 3.
    const int steps[][3] = {{100, 5, 6}, {200, 10, 11}, {300, 15, 16}};
    for (int r = 0; r < 3; ++r)
        vorn.Put(
            78, r, "S" + std::to_string(r),
            {{0, std::to_string(steps[r][0])}, {2, std::to_string(steps[r][1])}, {3, std::to_string(steps[r][2])}});
    Load(kesh, vorn);
    model->InitExpeditionEventData();
    model->InitExpeditionModeBoxData();
    model->InitExpeditionDifficultyData();
    model->InitExpeditionAutoDifficultyData();

    ExpeditionEventData* normal = model->GetExpeditionEventData(0);
    ExpeditionEventData* quiz = model->GetExpeditionEventData(6);
    ASSERT_TRUE(normal && quiz && model->GetExpeditionEventData(1));
    EXPECT_EQ(model->GetExpeditionEventData(1)->mNormalLevelLockPath_, "pic/normal-lock");
    EXPECT_EQ(model->GetExpeditionEventData(1)->mSelectNowPath_, "pic/now");
    EXPECT_EQ(model->GetExpeditionEventData(1)->mTitle_, "T1");
    EXPECT_EQ(normal->GetBattleWaveData(0).size(), 1u);
    EXPECT_EQ(normal->GetBattleWaveData(1)[0].mWaveCreateRandomStr_, "11");
    EXPECT_EQ(normal->GetBattleWaveData(2)[0].mWaveCreateRandomStr_, "12");
    // The addresses are compared: difficulty 7, which has no sets, is answered with difficulty 0's
    // own list and not with a copy of it.
    EXPECT_EQ(&normal->GetBattleWaveData(7), &normal->GetBattleWaveData(0));
    EXPECT_TRUE(model->GetExpeditionEventData(3)->mBattleWaveDataList_.empty()) << "no waves outside rows 0..2";
    EXPECT_EQ(quiz->GetRandomExpeditionModeFAQData(), nullptr) << "a quiz row without question links";
    EXPECT_EQ(model->GetExpeditionModeBoxData(0)->mRewardItemDataList_.size(), 2u);
    EXPECT_EQ(model->GetExpeditionModeBoxData(0)->mRewardItemDataList_[1]->mCount_(), 7);
    EXPECT_EQ(model->GetExpeditionDifficultyData(1)->mEnergy_, 15);
    EXPECT_EQ(model->GetExpeditionDifficultyData(3), nullptr);

    // Strength steps of 100, 200, 300: the step before the first that reaches the attack.
    const std::pair<int, int> picks[] = {{150, 0}, {250, 1}, {50, 0}, {400, 2}, {200, 0}};
    // For 250 the first step that reaches it is 300, so the one before, 200, is taken. An exact
    // 200 is reached by the second step and gives the first. For 50 nothing lies before the first
    // step, which is then used itself, and for 400 no step reaches, so the last one holds.
    for (const auto& [atk, step] : picks) {
        const auto* s = model->GetExpeditionAutoDifficultyIndexNumByAtk(atk);
        ASSERT_NE(s, nullptr) << atk;
        EXPECT_EQ(s->mRecommendAtk_, steps[step][0]) << atk;
    }

    // The battle: one wave set of the event, sized by the step of the stored attack (+1000 on difficulty 1).
    gm->mCurrentMaxAtkByTimes_ = -900;
    StageData& stage = Current(ActivityType::eExpedition);
    model->SetExpeditionActivityExtraData(0, 1);
    ASSERT_EQ(stage.mBattleWaveDataList_.size(), 1u);
    EXPECT_EQ(stage.mBattleWaveDataList_[0].mWaveCreateRandomStr_, "11");
    EXPECT_EQ(stage.mBattleWaveDataList_[0].mWaveEnemyAttackChangeValue_, 5) << "100 + ... picks step 0";
    EXPECT_EQ(normal->GetBattleWaveData(1)[0].mWaveEnemyHpChangeValue_, 6) << "the event's set changed in place";
    // Nothing to draw, or no expedition stage: the waves stay.
    Current(ActivityType::eExpedition);
    model->SetExpeditionActivityExtraData(3, 0);
    EXPECT_EQ(model->mCurrentStageData_->mBattleWaveDataList_.size(), 2u);
    Current(ActivityType::eBossRush);
    // Event 0 does have sets to draw, so here the activity type alone keeps the two blank waves in
    // place.
    model->SetExpeditionActivityExtraData(0, 0);
    EXPECT_EQ(model->mCurrentStageData_->mBattleWaveDataList_.size(), 2u);
}

TEST_F(ModeRecordsTest, HonorRoadLevelsReuseTheirRecordsAndSkillGroups) {
    // The number after the bar is the level: S5 and S7 gather under level 5 in link order and S9
    // under level 10, while the item link leaves no entry. The skill rows of table 15 must exist
    // for these names to resolve to 5, 7 and 9.
    vorn.Put(71, 0, "W0", {{0, "3"}}, {"StageUpgrade/S5|5", "Item/I4|5", "StageUpgrade/S7|5", "StageUpgrade/S9|10"});
    for (int r = 0; r < 10; ++r) vorn.Put(15, r, "S" + std::to_string(r));
    vorn.Put(72, 0, "E0", {{0, "N0"}, {2, "10"}}).Put(72, 1, "E1", {{3, "4"}});
    Load(kesh, vorn);
    model->InitHonorRoadEventData();
    model->InitHonorRoadFixLevelStageSkill();
    EXPECT_EQ(model->mHonorRoadFixLevelSkillGroup_, (std::map<int, std::vector<int>>{{5, {5, 7}}, {10, {9}}}));
    EXPECT_EQ(model->mCanUseRandIndex_, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    ASSERT_NE(model->GetHonorRoadEventData(HonorRoadEventType::eAttackSpeed), nullptr);
    EXPECT_EQ(model->GetHonorRoadEventData(HonorRoadEventType::eAttackSpeed)->mDebuffValue_, 4);

    // Without records or wave sets there is no level to play.
    model->SetCurrentHonorRoadData(3);
    EXPECT_EQ(model->mCurrentStageData_, nullptr);
    EXPECT_EQ(model->GetHonorRoadStageData(0), nullptr);

    // There are fewer records (150) than wave sets (220, added below), so a level can lie past the
    // records and still have waves. Records carry their index and sets their number as text, which
    // shows what was picked.
    for (int r = 0; r < 150; ++r) {
        auto stage = std::make_shared<StageData>();
        stage->mGameModeType_ = GameModeType::eHonorRoadMode;
        stage->mIndex_ = r;
        model->mHonorRoadStageDataList_.push_back(stage);
    }
    model->SetCurrentHonorRoadData(3);
    EXPECT_EQ(model->mCurrentStageData_, nullptr) << "records but no wave set";
    model->mHonorRoadBattleWaveDataList_.resize(220);
    for (int r = 0; r < 220; ++r) model->mHonorRoadBattleWaveDataList_[r].mWaveCreateRandomStr_ = std::to_string(r);
    // Level 155 runs past the 150 records and comes back to record 5 (155 - 150), while the wave
    // set is taken by the level number itself. The stage gets this one set, hence a wave count of
    // 1.
    model->SetCurrentHonorRoadData(155);
    ASSERT_NE(model->mCurrentStageData_, nullptr);
    EXPECT_EQ(model->mCurrentStageData_->mIndex_, 5);
    ASSERT_EQ(model->mCurrentStageData_->mBattleWaveDataList_.size(), 1u);
    EXPECT_EQ(model->mCurrentStageData_->mBattleWaveDataList_[0].mWaveCreateRandomStr_, "155");
    EXPECT_EQ(model->mCurrentStageData_->mWaveCount_, 1);
    EXPECT_EQ(model->GetHonorRoadStageData(-1), nullptr);
}

// A chat manager of a match: its friendly type and the interaction skills it has drawn and seen used.
struct MatchChat : testsupport::NeutralChatManager {
    int friendly = 0;
    int lastDrawn = -1;
    // Maps a skill row to the stored wave number of its use; a row missing here reads as 0 through
    // the getter below.
    std::map<int, int> used;
    int mPvpFriendlyType() const override { return friendly; }
    int mRandomAtkSkillIndex() const override { return lastDrawn; }
    void SetRandomAtkSkillIndex(int index) override { lastDrawn = index; }
    int GetPvpAtkSkillUseInfoBySkillId(int id) const override {
        const auto it = used.find(id);
        return it == used.end() ? 0 : it->second;
    }
};

// Skill that remembers its table row and gives it back as Index, so a draw can be read as a row
// number. Execute has no effect, and GetIcon does not call its callback.
struct FakeSkill : IInteractionSkill {
    int row;
    explicit FakeSkill(int r) : row(r) {}
    int Index() const override { return row; }
    Type SkillType() const override { return static_cast<Type>(row); }
    bool Immediately() const override { return false; }
    float FloatVal() const override { return 0; }
    void Execute() override {}
    void GetIcon(IconCallback) override {}
};

TEST_F(ModeRecordsTest, PvpLevelsTiersFloorsPassAndPhrases) {
    // A level row holds its own number as text, so a drawn value names its row. Rows 81 and 88
    // differ: one offers two numbers, the other none.
    for (int r = 0; r < 100; ++r)
        vorn.Put(82, r, "L" + std::to_string(r), {{0, r == 81 ? "3/7" : r == 88 ? "x" : std::to_string(r)}});
    // (need, phase); a list cell counts its entries from 1.
    const std::pair<int, int> tiers[] = {{0, 0}, {600, 0}, {900, 1}, {1000, 1}, {1200, 2}};
    for (int r = 0; r < 5; ++r)
        vorn.Put(80, r, "T" + std::to_string(r),
                 {{1, std::to_string(tiers[r].first)}, {3, std::to_string(tiers[r].second + 1)}},
                 {"Item/I4|" + std::to_string(100 * r)});
    // The last link field picks the award slot, 0 for the normal and 1 for the token award; two
    // links aim at slot 0, with counts 10 and 20. The needed wins add up over the rows, so row 1
    // asks for 2 + 3 = 5.
    vorn.Put(83, 0, "P0", {{0, "2"}}, {"Item/I4|10|0", "Item/I5|1|1", "Item/I4|20|0"}).Put(83, 1, "P1", {{0, "3"}});
    vorn.Put(86, 0, "H0", {{1, "1"}}).Put(86, 1, "H1", {{1, "1"}}).Put(86, 2, "H2", {{1, "2"}});
    Load(kesh, vorn);
    model->InitPvpLevelData();
    model->InitPvpRankScoreData();
    model->InitPvpBattlePassData();
    model->InitPvpChatMessageData();

    EXPECT_EQ(model->mPvpBattleWaveDataList_.size(), 100u);
    const std::pair<int, std::size_t> kinds[] = {{0, 40}, {1, 40}, {2, 7}, {3, 6}, {4, 1}};
    for (const auto& [kind, size] : kinds) EXPECT_EQ(model->GetPvpBattleWaveByType(kind)->size(), size) << kind;
    EXPECT_EQ(model->GetPvpBattleWaveByType(4)->front().mWaveCreateRandomStr_, "94");
    EXPECT_EQ(model->GetPvpBattleWaveByType(5), nullptr);

    // Tiers 0, 600 (e600), 900, 1000 (e900), 1200 (e1200).
    const std::tuple<int, int, int> scores[] = {{950, 900, 900}, {500, 0, 0}, {1100, 1000, 900}, {5000, 1200, 1200}};
    for (const auto& [score, tier, floor] : scores) {
        EXPECT_EQ(model->GetPvpRankScoreDataByScore(score)->mNeedScore_, tier) << score;
        EXPECT_EQ(model->GetPvpRankPhasesMinValue(score), floor) << score << " (no eOther tier: the last phase)";
    }
    EXPECT_EQ(model->GetPvpRankScoreData(4)->mAwardList_, (std::vector<std::array<int, 3>>{{11, 4, 400}}));
    // Three flags are given for five tiers; the list is filled up with false to one flag per tier.
    model->SetmPvpRankRewardGetBits({true, false, true});
    EXPECT_EQ(model->mPvpRankRewardGetBits(), (std::vector<bool>{true, false, true, false, false}));

    const PvpBattlePass* pass = model->GetPvpBattlePassDataByIndex(1);
    ASSERT_NE(pass, nullptr);
    EXPECT_EQ(pass->mCurrentNeedAllWins_, 5);
    EXPECT_EQ(model->GetPvpBattlePassDataByIndex(0)->mNormalAward_, (std::array<int, 3>{11, 4, 20})) << "the last wins";
    EXPECT_EQ(model->GetPvpBattlePassDataByIndex(0)->mTokenAward_, (std::array<int, 3>{11, 5, 1}));
    EXPECT_EQ(model->GetPvpChatMessageDataByType(3), nullptr);
    EXPECT_EQ(model->GetPvpChatMessageDataByType(2)->mType_, 2);

    // A kind's boss set drawn by the match's friendly type: "3/7" gives 3 or 7, a text that is no number -1.
    MatchChat chat;
    // The draws below depend on this chat's friendly type, so it is bound before the first of
    // them.
    const auto bound = Link<IAXChatManager>::Bind(chat);
    EXPECT_EQ(model->GetPvpRandomBossWaveIndex(), -1) << "a normal match has no boss levels";
    EXPECT_EQ(model->GetPvpRandomEnemyWaveIndex(), 94);
    chat.friendly = 1;
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(model->GetPvpRandomBossWaveIndex());
    // Seven rows give eight values: 80 and 82 to 86 stand for themselves, and row 81 yields 3 or 7
    // but never 81. With 200 draws it is very unlikely that one of them stays out.
    EXPECT_EQ(seen, (std::set<int>{80, 3, 7, 82, 83, 84, 85, 86}));
    chat.friendly = 4;
    seen.clear();
    for (int i = 0; i < 200; ++i) seen.insert(model->GetPvpRandomBossWaveIndex());
    EXPECT_TRUE(seen.count(-1) && seen.count(87) && !seen.count(88)) << "row 88's text is no number";

    // The stage takes the match kind's sets; another kind leaves them.
    StageData& stage = Current(ActivityType::ePvp);
    model->SetCurrentPvpData(2);
    EXPECT_EQ(stage.mBattleWaveDataList_.size(), 7u);
    // Kind 4 holds one set, so a replacement would show as a size of 1.
    model->SetCurrentPvpData(4);
    EXPECT_EQ(stage.mBattleWaveDataList_.size(), 7u);

    // A pickup's skill: not the last drawn, none used less than 4 waves ago; row 0's when none is left.
    const auto maker = std::exchange(IInteractionSkill::Maker(), [](int r) { return std::make_shared<FakeSkill>(r); });
    for (int r = 0; r < 4; ++r) vorn.Put(79, r, "K" + std::to_string(r));
    Load(kesh, vorn);
    model->InitIncreaseDmgStageSkillData();
    // Ages count from the current wave less 2, here 6. Row 2 with 6 - 3 = 3 is too recent, row 3
    // with 6 - 2 = 4 just passes, and row 0 has no entry and passes too.
    gm->mCurrentWave_ = 2 + 6;
    chat.lastDrawn = 1;
    chat.used = {{2, 3}, {3, 2}};  // row 2 used 3 waves ago, row 3 four waves ago
    seen.clear();
    for (int i = 0; i < 50; ++i) {
        // A draw stores its result as the last drawn, so this is reset on each pass; otherwise row
        // 1 could be drawn after another row.
        chat.lastDrawn = 1;
        seen.insert(model->GetRandomInteractionSkillData()->Index());
    }
    EXPECT_EQ(seen, (std::set<int>{0, 3}));
    // Rows 0, 2 and 3 now have age 0 and row 1 is the last drawn, so no candidate is left and the
    // fallback answers.
    chat.used = {{0, 6}, {2, 6}, {3, 6}};
    chat.lastDrawn = 1;
    EXPECT_EQ(model->GetRandomInteractionSkillData()->Index(), 0);
    EXPECT_EQ(chat.lastDrawn, 1) << "nothing stored without a candidate";
    IInteractionSkill::Maker() = maker;
}

TEST_F(ModeRecordsTest, SweepsOnePerKindAndTheirProgress) {
    gm->mSyncTime_ = 10'000'000;
    auto sweep = std::make_shared<SweepData>();
    // The host's clock is in milliseconds, the sweep's times in seconds. At 10000 s a sweep begun
    // at 9700 s with a length of 600 s is half done and has 300 s left.
    sweep->Init(3, 10'000 - 300, 600, SweepType::ST_chase, 0);
    EXPECT_TRUE(model->AddSweepDataByType(SweepType::ST_chase, sweep));
    auto second = std::make_shared<SweepData>();
    second->Init(4, 0, 1, SweepType::ST_chase, 0);
    EXPECT_FALSE(model->AddSweepDataByType(SweepType::ST_chase, second));
    EXPECT_EQ(model->GetSweepDataByType(SweepType::ST_chase), sweep) << "a second sweep of a kind changes nothing";
    // One save and one sync come from the first add; the refused one logs nothing.
    EXPECT_EQ(calls, (testsupport::Calls{"SaveSweepData(true,false)", "Sync()"}));
    EXPECT_FLOAT_EQ(sweep->GetProgressValue(), 0.5f);
    EXPECT_EQ(sweep->GetCompleteTime(), 300);
    EXPECT_TRUE(model->IsSweeping(SweepType::ST_chase));
    EXPECT_FALSE(model->GetAllSweepIsHaveOneComplete());
    EXPECT_EQ(model->GetAllSweepIsHavePlaneByIndex(3), sweep);
    // Another 300000 ms are the missing 300 s, so the sweep is complete and no longer counts as
    // running, though it stays stored until removed.
    gm->mSyncTime_ += 300'000;
    EXPECT_TRUE(model->GetSweepIsHaveAndIsCompleteByType(SweepType::ST_chase));
    EXPECT_FALSE(model->IsSweeping(SweepType::ST_chase));
    model->RemoveSweepDataByType(SweepType::ST_chase);
    model->RemoveSweepDataByType(SweepType::ST_chase);
    EXPECT_EQ(model->GetSweepDataCount(), 0);
    EXPECT_EQ(calls.size(), 4u) << "only a sweep that was there is removed and saved";
}

TEST_F(ModeRecordsTest, WorldBossListsAndTheBountyCatalogue) {
    // After the item a link gives the price, the count received and the remaining exchanges. W1
    // has no links and still gets a list, hence two lists.
    vorn.Put(62, 0, "W0", {}, {"Item/I4|50|1000|5", "Item/I5|10|20|3"}).Put(62, 1, "W1");
    // The quality weights start at column 4: B is read from column 5 (30) and SSS from column 9
    // (1).
    vorn.Put(87, 0, "C", {{0, "2"}, {1, "3"}, {3, "20"}, {4, "50"}, {5, "30"}, {9, "1"}});
    vorn.Put(88, 0, "M0", {{0, "Mission0"}, {1, "60"}, {6, "2"}, {7, "6"}, {8, "12"}}, {"Item/I4|500"});
    Load(kesh, vorn);
    model->InitWorldBossConversion();
    model->InitBountyConfig();
    const auto& lists = model->GetWorldBossConversionDic();
    ASSERT_EQ(lists.size(), 2u);
    const auto& offers = lists.at(0).mWorldBossItemDataList_;
    ASSERT_EQ(offers.size(), 2u);
    EXPECT_EQ(offers[1].mConsumeCount_, 10);
    EXPECT_EQ(offers[1].mItemData_->mCount_(), 20);
    EXPECT_EQ(offers[1].mRemainConversionCount_, 3);
    const BountyConfig* config = model->GetBountyBaseConfig();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->mRefreshMissionCount_, 3);
    EXPECT_EQ(config->mMissionRareDic_.at(BountyConfig::MissionQuality::B), 30);
    EXPECT_EQ(config->mMissionRareDic_.at(BountyConfig::MissionQuality::SSS), 1);
    ASSERT_NE(config->GetBountyMissionByIndex(0), nullptr);
    EXPECT_EQ(config->GetBountyMissionByIndex(0)->mMissionUnlockValue_, 12);
    EXPECT_EQ(config->GetBountyMissionByIndex(0)->mRewardItemsList_.at(0)->mCount_(), 500);
    EXPECT_EQ(config->GetBountyMissionByIndex(1), nullptr);
    // A second call keeps the same object, so the pointer taken before stays good.
    model->InitBountyConfig();
    EXPECT_EQ(model->GetBountyBaseConfig(), config) << "made once";
    // Qualities run from 0 to 5; a number outside on either side gives an empty text.
    const std::pair<int, const char*> colours[] = {
        {0, "<color=#909DBE>C</color>"}, {5, "<color=#EB8333>SSS</color>"}, {6, ""}, {-1, ""}};
    for (const auto& [q, text] : colours) EXPECT_EQ(BountyConfig::GetMissionQualityColorStr(q), text) << q;
}

}  // namespace
}  // namespace game::modeltest
