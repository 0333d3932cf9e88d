/*
 * Checks the rules of the game's side modes against one GameManager: world boss, PvP score,
 * interaction skills, bounty board, sweeps, honor road, activity entries and expedition. The tests
 * set the manager's public state directly, call one rule and read the state back. Where the effect
 * leaves the manager, they look at the calls recorded by the fixture, its log or the result window
 * instead. Tests that need real table rows load the packaged tables first, and random rules are
 * repeated over many draws or seeds.
 */
#include "controller/modes/ExpeditionModeData.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/items/BaseItemData.h"
#include "model/items/ItemEnums.h"
#include "model/items/PlayerPlaneData.h"
#include "model/records/StageData.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Random.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/sdk/FakeSdk.h"
#include "platform/sdk/Sdk.h"
#include "protocol/Game.pb.h"
#include "protocol/Plane.pb.h"
#include "tests/support/BattleFlowTest.h"
#include "tests/support/PackagedTables.h"
#include "tests/support/TestData.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>

ENGINE_REGISTER_TYPE(testsupport::FakeSweepOver)

namespace game {
namespace {

using Event = ExpeditionEventType;

// An interaction skill that counts its uses.
struct CountingSkill : IInteractionSkill {
    // The skill's answers are plain fields set by the constructor, so a test decides the type and
    // whether the skill acts at once. GetIcon never calls back, so no test may wait for an icon.
    int index;
    Type type;
    bool now;
    int executed = 0;
    CountingSkill(int i, Type t, bool n) : index(i), type(t), now(n) {}
    int Index() const override { return index; }
    Type SkillType() const override { return type; }
    bool Immediately() const override { return now; }
    float FloatVal() const override { return static_cast<float>(index); }
    void Execute() override { ++executed; }
    void GetIcon(IconCallback) override {}
};

// Adds two helpers to the battle flow fixture, which supplies the manager, the log and the
// recorded calls.
class Modes : public testsupport::BattleFlowTest {
protected:
    // The packaged tables, read from the packaged resources (the fixture's own root holds only its windows).
    bool PackagedTables() {
        // The resource root is shared state. It is put back even when the load fails, because the
        // windows opened later are looked up under the fixture's own root.
        const std::string own = engine::Resources::Root();
        engine::Resources::SetRoot(testsupport::PackagedResRoot().string());
        const bool loaded = testsupport::LoadPackagedTables(*gm);
        engine::Resources::SetRoot(own);
        return loaded;
    }
    // Compares whole lines, arguments included, so a drop of two coins would not be counted as
    // "DoDropWorldBossCoin(1)".
    int Count(const testsupport::Calls& c, const std::string& line) {
        return static_cast<int>(std::count(c.begin(), c.end(), line));
    }
};

TEST_F(Modes, WorldBossCoinsFollowTheBattleDamageOnePerHitAtMost) {
    gm->ResetWorldBossData();
    // Take() hands over the calls recorded so far and starts afresh, so each count below covers
    // only the hits since the one before it.
    Take();
    // The boss may be null here because the drop goes to the recording hook, which needs no
    // position.
    gm->ApplyWorldBossDamage(nullptr, 20'000);
    EXPECT_EQ(Count(Take(), "DoDropWorldBossCoin(1)"), 1) << "one coin per hit, however large";
    // Without this reset the first hit's 20,000 would stay in the battle's damage, and the limit
    // of 1,000,000 would be passed before the 200 hits are done.
    gm->ResetWorldBossData();
    gm->SetAllAtkWorldBossDamage(0);
    // 200 hits of 5,000 make exactly 1,000,000, which still belongs to the small step, so the last
    // hit drops a coin too.
    for (int hit = 0; hit < 200; ++hit) gm->ApplyWorldBossDamage(nullptr, 5'000);
    EXPECT_EQ(Count(Take(), "DoDropWorldBossCoin(1)"), 200);
    // Past 1,000,000 a coin takes 50,000.
    for (int hit = 0; hit < 9; ++hit) gm->ApplyWorldBossDamage(nullptr, 5'000);
    EXPECT_EQ(Count(Take(), "DoDropWorldBossCoin(1)"), 0);
    // Nine hits have gathered 45,000 since the last coin; the tenth fills the 50,000.
    gm->ApplyWorldBossDamage(nullptr, 5'000);
    EXPECT_EQ(Count(Take(), "DoDropWorldBossCoin(1)"), 1);
    EXPECT_EQ(gm->AtkWorldBossDamage(), 1'050'000);
    EXPECT_EQ(gm->AllAtkWorldBossDamage(), 1'050'000);
    // Sixty-four bits: three billion in one battle.
    gm->AtkWorldBossDamage(3'000'000'000);
    // 1,050,000 from the hits plus 3,000,000,000 is more than 32 bits can hold.
    EXPECT_EQ(gm->AtkWorldBossDamage(), 3'001'050'000);
    EXPECT_TRUE(gm->UpdateTempAtkWorldBossDamage());
    EXPECT_EQ(gm->mTempAtkWorldBossDamage_, 3'001'050'000);
    // The first call zeroed the battle's damage, and 0 does not beat the best just stored.
    EXPECT_FALSE(gm->UpdateTempAtkWorldBossDamage());
}

// Of four planes only three are owned, so the third loss must end the run although the dictionary
// holds a fourth.
TEST_F(Modes, TheLossOfEveryOwnedPlaneEndsAWorldBossRun) {
    auto& planes = gm->GetRunningData()->GetAllPlaneDataDic();
    for (int i = 0; i < 4; ++i) {
        planes[i] = std::make_shared<PlayerPlaneData>();
        planes[i]->mDataIndex_ = i;
        planes[i]->mGotTag_ = i != 3;
    }
    for (int loss = 1; loss <= 3; ++loss) {
        // With an argument the method adds losses; without one, as below, it reads the count.
        gm->PlaneDeadCountInWorldBoss(1);
        EXPECT_EQ(gm->WorldBossIsGameOver(), loss == 3) << loss;
    }
    // The count is back at 0 after the check that reported the end, so the next run does not start
    // with old losses.
    EXPECT_EQ(gm->PlaneDeadCountInWorldBoss(), 0);
}

TEST_F(Modes, AWorldBossWeekResetsTotalExchangesAndRankButNotTheBest) {
    ASSERT_TRUE(PackagedTables());
    // Week 3 counts as already taken over, which makes the first call below a repeat and the
    // second a change of week.
    gm->SetTempWeekIndex(3);
    gm->SetAllAtkWorldBossDamage(7'000);
    gm->mTempAtkWorldBossDamage_ = 9'000;
    // Row 5 is the world boss entry that ResetWorldBossRankScore looks up.
    gm->GetRunningData()->mExRankDataDic_[5].mHighestScore_ = 12;
    Take();
    gm->SetWorldBossWeekIndex(3);
    // The whole list is compared, which also proves that the exchanges were not dropped for the
    // same week.
    EXPECT_EQ(Take(), (testsupport::Calls{"SaveOtherInfo(true,false)"}));
    EXPECT_EQ(gm->AllAtkWorldBossDamage(), 7'000);
    gm->SetWorldBossWeekIndex(4);
    const auto calls = Take();
    EXPECT_TRUE(Has(calls, "DropWorldBossConversionData()"));
    EXPECT_TRUE(Has(calls, "SaveOtherInfo(true,false)"));
    EXPECT_EQ(gm->GetTempWeekIndex(), 4);
    EXPECT_EQ(gm->AllAtkWorldBossDamage(), 0);
    EXPECT_EQ(gm->GetRunningData()->mExRankDataDic_[5].mHighestScore_, 0);
    // The best battle is the one value that must come through the change of week.
    EXPECT_EQ(gm->mTempAtkWorldBossDamage_, 9'000);
}

TEST_F(Modes, NumberTexts) {
    struct Case {
        const char* in;
        const char* out;
    };
    // The pairs sit on either side of each rule. Five digits still show in full and six start the
    // suffixes; 123456 and 123500 differ in the first digit cut off, 4 against 5. 999500 rounds up
    // to a head of 1000 and keeps its K. The empty text holds no wrong character and comes back
    // through the short-length return, while "-5" fails on its sign.
    const Case cases[] = {
        {"0", "0"},
        {"999", "999"},
        {"1234", "1,234"},
        {"12345", "12,345"},
        {"123456", "123K"},
        {"123500", "124K"},
        {"1234567", "1,235K"},
        {"12345678", "12,346K"},
        {"123456789", "123M"},
        {"999500", "1,000K"},
        {"12a", "12a"},
        {"", ""},
        {"-5", "-5"},
    };
    for (const Case& c : cases) EXPECT_EQ(GameManager::Numdispose(c.in), c.out) << c.in;
    EXPECT_TRUE(log.Contains("Numdispose: \"12a\" is not a whole number"));
}

TEST_F(Modes, APvpLossBelowThePhaseFloorChangesNothingAndPoolsStopAtZero) {
    ASSERT_TRUE(PackagedTables());
    gm->GetRunningData()->InitPvpRankScoreData();
    struct Case {
        int score, loss, after;
    };
    // 950 and 900 lie in the phase whose floor is 900: a loss that would end below it is not taken at all.
    const Case cases[] = {{950, 100, 950}, {950, 50, 900}, {950, 30, 920},
                          {1000, 50, 950}, {500, 600, 0},  {900, 10, 900}};
    // 950 - 100 would be 850, under the floor, so the score stays; 950 - 50 lands exactly on 900
    // and is taken. 500 - 600 ends at 0 instead of a negative score.
    for (const Case& c : cases) {
        gm->mPvpRankScore_ = c.score;
        gm->ReducePvpRankScore(c.loss);
        EXPECT_EQ(gm->mPvpRankScore_, c.after) << c.score << " - " << c.loss;
    }
    gm->mPvpCoinPool_ = 100;
    gm->SetPvpCoinPool(-500);
    EXPECT_EQ(gm->mPvpCoinPool_, 0);
    gm->SetPvpCoinPool(7'999);
    EXPECT_TRUE(gm->IsUseLimitRobbot(true));
    gm->SetPvpCoinPool(1);
    EXPECT_FALSE(gm->IsUseLimitRobbot(true));
}

TEST_F(Modes, InteractionSkillsOnePerTypeAndOneWaveSkillPerWave) {
    using T = IInteractionSkill::Type;
    auto& skills = gm->GetRunningData()->mIncreaseDmgStageSkilDic_;
    // The dictionary key is the row that AddWillUseInteractionSkill is given later, so it has to
    // match the skill's own index.
    const auto add = [&](int row, T type, bool now) {
        auto skill = std::make_shared<CountingSkill>(row, type, now);
        skills[row] = skill;
        return skill;
    };
    const auto first = add(0, T::ePlayerViewSizeChange, true);
    const auto second = add(1, T::ePlayerViewSizeChange, true);
    const auto waveA = add(2, T::eRiseEnemyHpByPercent, false);
    const auto waveB = add(3, T::eRiseEnemyAtkByPercent, false);
    const int view = static_cast<int>(T::ePlayerViewSizeChange);
    // Both skills are immediate and run as soon as they are added. They share a type, so only the
    // second is still in force afterwards, though each has run once.
    gm->AddWillUseInteractionSkill(0);
    gm->AddWillUseInteractionSkill(1);
    EXPECT_EQ(first->executed, 1);
    EXPECT_EQ(second->executed, 1);
    EXPECT_EQ(gm->GetUsingInteractionSkill(view, true), second) << "the second of a type in force replaces it";
    gm->RemoveUsingInteractionSkillInTime(view);
    EXPECT_FALSE(gm->IsInteractionSkillUsing(view, true));

    gm->AddWillUseInteractionSkill(2);
    gm->AddWillUseInteractionSkill(3);
    EXPECT_EQ(waveA->executed + waveB->executed, 0) << "wave skills wait for a wave";
    // Each call ends the wave skill in force and starts the next one waiting. The first takes row
    // 2, the second swaps it for row 3, and the third finds none waiting and only ends row 3.
    gm->UseInteractionSkillInWave();
    EXPECT_TRUE(gm->IsInteractionSkillUsing(static_cast<int>(T::eRiseEnemyHpByPercent), false));
    EXPECT_FALSE(gm->IsInteractionSkillUsing(static_cast<int>(T::eRiseEnemyAtkByPercent), false));
    gm->UseInteractionSkillInWave();
    EXPECT_FALSE(gm->IsInteractionSkillUsing(static_cast<int>(T::eRiseEnemyHpByPercent), false));
    EXPECT_TRUE(gm->IsInteractionSkillUsing(static_cast<int>(T::eRiseEnemyAtkByPercent), false));
    gm->UseInteractionSkillInWave();
    EXPECT_FALSE(gm->IsInteractionSkillUsing(static_cast<int>(T::eRiseEnemyAtkByPercent), false));
    // Ending a skill must not run it again, so both counts stay at one over the three waves.
    EXPECT_EQ(waveA->executed, 1);
    EXPECT_EQ(waveB->executed, 1);
    // Row 9 was never added to the dictionary: the request leaves a log line and does not fail.
    gm->AddWillUseInteractionSkill(9);
    EXPECT_TRUE(log.Contains("no interaction skill of row 9"));
}

TEST_F(Modes, TheBountyBoardDrawsUnlockedMissionsOnceADayAfterTheStartedOnes) {
    ASSERT_TRUE(PackagedTables());
    gm->GetRunningData()->InitBountyConfig();
    const BountyConfig* config = gm->GetRunningData()->GetBountyBaseConfig();
    ASSERT_NE(config, nullptr);
    // Returns the stored mission with this index, or null when the table has none. The cast gives
    // both returns the same type, which a lambda without a declared return type needs.
    const auto quality = [&](int index) {
        for (const BountyMission& m : config->mAllMissionsStorage_)
            if (m.mIndex_ == index) return &m;
        return static_cast<const BountyMission*>(nullptr);
    };
    std::set<int> qualities;
    // Many draws make it practically certain that each quality with a weight above 0 turns up at
    // least once.
    for (int draw = 0; draw < 2000; ++draw) {
        const BountyMission* m = gm->GetOneBountyMission();
        ASSERT_NE(m, nullptr);
        qualities.insert(m->mQuality_);
        // Unlock type 6 asks for an owned plane, whose index is the unlock value.
        ASSERT_FALSE(m->mMissionUnlockType_ == 6 && !gm->IsPlaneGot(m->mMissionUnlockValue_)) << "a locked mission";
    }
    EXPECT_EQ(qualities, (std::set<int>{0, 1, 2, 3})) << "weights of 0 never draw";

    // A start time of -1 marks a mission not yet started. The refresh must keep the started one
    // and replace the idle one, although the idle one comes first in the list.
    BountyMissionRuntime started;
    started.mIndex_ = 7;
    started.mStartTime_ = 5;
    BountyMissionRuntime idle;
    idle.mIndex_ = 0;
    idle.mStartTime_ = -1;
    gm->GetRuntimeBountyMissionList() = {idle, started};
    // The shared generator's state is taken before the refresh and compared after it, so a single
    // draw from it would show.
    const auto random = engine::Random::state();
    gm->RefreshBountyMissions();
    EXPECT_EQ(engine::Random::state(), random) << "the board keeps to a stream of its own";
    const auto& board = gm->GetRuntimeBountyMissionList();
    // One started mission stays at the front and a full set of new ones follows; the started one
    // does not use up a place.
    ASSERT_EQ(board.size(), 1u + config->mRefreshMissionCount_);
    EXPECT_EQ(board[0].mIndex_, 7);
    for (std::size_t i = 1; i < board.size(); ++i) {
        EXPECT_EQ(board[i].mStartTime_, -1);
        EXPECT_NE(quality(board[i].mIndex_), nullptr);
    }

    // Once a local day.
    gm->mBountyMissionRefreshTimestamp_ = 0;
    // The list is emptied before each automatic refresh, so its size alone tells whether the
    // refresh drew.
    gm->GetRuntimeBountyMissionList().clear();
    gm->DoAutoRefreshBountyMission();
    const auto first = gm->GetRuntimeBountyMissionList();
    EXPECT_EQ(first.size(), static_cast<std::size_t>(config->mRefreshMissionCount_));
    gm->GetRuntimeBountyMissionList().clear();
    // An hour later must still be the same local day, which holds only while the fixture's clock
    // starts more than an hour before midnight.
    engine::Clock::AdvanceSeconds(3600);
    gm->DoAutoRefreshBountyMission();
    EXPECT_TRUE(gm->GetRuntimeBountyMissionList().empty()) << "the same day draws nothing";
    engine::Clock::AdvanceSeconds(86'400);
    gm->DoAutoRefreshBountyMission();
    EXPECT_EQ(gm->GetRuntimeBountyMissionList().size(), static_cast<std::size_t>(config->mRefreshMissionCount_));
}

TEST_F(Modes, SweepRewardsByKind) {
    ASSERT_TRUE(PackagedTables());
    using Rewards = std::vector<std::pair<int, int>>;
    // Runs one sweep and reads its rewards from the result window as pairs of item and count. The
    // window is closed and a frame run before returning, so the next sweep is not read from an old
    // window.
    const auto sweep = [&](SweepType type, int level, bool goldPlane) {
        gm->GetSweepRewardsByType(type, level, goldPlane);
        auto* over = UI_Manager::GetInstance()->GetWindow<testsupport::FakeSweepOver>("UI_Sweep_Over");
        Rewards got;
        if (!over) {
            // ADD_FAILURE is used because a fatal assertion returns nothing and would not compile
            // in a lambda that returns a value.
            ADD_FAILURE() << "no sweep result";
            return got;
        }
        for (const auto& r : over->rewards) got.emplace_back(r->mDataIndex_, r->mCount_());
        Close("UI_Sweep_Over");
        RunFrames(1);
        return got;
    };
    const int bronze = static_cast<int>(ItemType::eBronzeChest), gold = static_cast<int>(ItemType::eGoldChest);
    // The best wave decides the chests: none at 4, four bronze at 24, and at 25 a gold chest joins
    // them without a fifth bronze one.
    const std::pair<int, Rewards> endless[] = {{4, {}}, {24, {{bronze, 4}}}, {25, {{bronze, 4}, {gold, 1}}}};
    for (const auto& [best, rewards] : endless) {
        gm->mEndlessMaxWave_ = best;
        EXPECT_EQ(sweep(SweepType::ST_endless, 0, false), rewards) << best;
    }

    // The chase sweep (kind 2): the row's coins times the stage reached plus one, a fifth more with the gold plane.
    gm->GetRunningData()->mAchieveStage_ = 4;
    // Stage 4 gives the factor 5 and the gold plane 1.2, so a row's 100 to 200 coins become 600 to
    // 1,200. The amount is drawn, hence the check of a range.
    const Rewards coins = sweep(SweepType::ST_annihulate, 0, true);
    ASSERT_EQ(coins.size(), 1u);
    EXPECT_EQ(coins[0].first, static_cast<int>(ItemType::eGold));
    EXPECT_GE(coins[0].second, static_cast<int>(100 * 5 * 1.2f));
    EXPECT_LE(coins[0].second, static_cast<int>(200 * 5 * 1.2f));

    // The main line: an equipment limit of 0 gives no piece, 1 exactly one.
    auto stage = std::make_shared<StageData>();
    // Two pieces can drop, so a result of one comes from the limit and not from a short list.
    stage->mDroppableDataList_.resize(2);
    for (int i = 0; i < 2; ++i) {
        stage->mDroppableDataList_[i].mDataTypeIndex_ = ItemTable::kWingman;
        stage->mDroppableDataList_[i].mDataIndex_ = i;
    }
    // The list holds this stage alone, at index 0, the level swept below.
    gm->GetRunningData()->mAllStageDataList_ = {stage};
    for (const int limit : {0, 1}) {
        stage->mEquipmentDropMaxLimit_ = limit;
        // The count has to hold whatever is drawn, so each limit is tried with twenty seeds.
        for (int seed = 0; seed < 20; ++seed) {
            engine::Random::InitState(seed);
            EXPECT_EQ(sweep(SweepType::ST_MainTrace, 0, false).size(), static_cast<std::size_t>(limit)) << limit;
        }
    }
}

TEST_F(Modes, HonorRoadMilestonesAtEveryTenthLevelUpTo200) {
    // The fake backend must be in place before Init(), and the calls Init() makes are cleared so
    // that only milestone events are looked at.
    auto fake = std::make_shared<engine::FakeSdk>();
    engine::Sdk::SetBackend(fake);
    NimboSdk::Instance().Init();
    fake->ClearCalls();
    gm->mHonorRoadCompleteLevelNum_ = 0;
    // Levels 10 to 200 in tens make 20 events. The run goes on to 230 to show that 210, 220 and
    // 230 send none while the level itself keeps counting.
    for (int level = 0; level < 230; ++level) gm->UpdateHonorRoadCompleteLevelNum();
    std::vector<std::string> events;
    for (const engine::SdkCall& c : fake->CallsTo("trackEvent")) events.push_back(engine::ToString(c));
    ASSERT_EQ(events.size(), 20u);
    EXPECT_NE(events.front().find("\"proving_10\""), std::string::npos) << events.front();
    EXPECT_NE(events[1].find("\"proving_20\""), std::string::npos) << events[1];
    EXPECT_NE(events.back().find("\"proving_200\""), std::string::npos) << events.back();
    EXPECT_EQ(gm->mHonorRoadCompleteLevelNum_, 230);
}

TEST_F(Modes, TheServersCopyLeavesOutEntriesOutOfRangeWithOneLine) {
    Person person;
    // Kinds 0 and 4 are known and 9 is not. Together with the unlock tag 40 below that makes the
    // two entries of the single log line.
    for (const std::uint32_t kind : {0u, 4u, 9u}) {
        AllSweepData* s = person.add_allsweepdata();
        s->set_sweeptype(kind);
        s->set_currentlevel(3);
    }
    person.add_sweeptypeunlucktag(2);
    person.add_sweeptypeunlucktag(40);
    person.set_sweependlessmaxwave(17);
    gm->CheckSweepData(person);
    const auto& sweeps = gm->GetRunningData()->GetSweepData();
    EXPECT_EQ(sweeps.size(), 2u);
    EXPECT_TRUE(sweeps.count(SweepType::ST_endless) && sweeps.count(SweepType::ST_illegalZone));
    EXPECT_EQ(gm->mAllSweepTypeUnlockTag_, (std::vector<SweepType>{SweepType::ST_annihulate}));
    EXPECT_EQ(gm->mEndlessMaxWave_, 17);
    EXPECT_TRUE(log.Contains("CheckSweepData: 2 entries of unknown kinds left out"));

    // The same message now carries a difficulty and a skill index that are both out of range,
    // again two entries under one line.
    ExpeditionBattleData& e = *person.mutable_expeditionbattledata();
    e.set_currentdifficult(7);
    e.add_skillindex(100000);
    // A valid difficulty is set first, so the check can tell a value left alone from one
    // overwritten or reset.
    gm->mCurrentDifficult_ = 1;
    gm->CheckExpeditionBattleData(person);
    EXPECT_EQ(gm->mCurrentDifficult_, 1) << "a difficulty past the three is left out";
    EXPECT_TRUE(gm->mGettedStageSkillIndexListE_.empty());
    EXPECT_TRUE(log.Contains("CheckExpeditionBattleData: 2 entries out of range left out"));
}

TEST_F(Modes, ActivityEntriesNeverWrapRound) {
    gm->mSyncTime_ = kStartMs;
    Activity at;
    at.set_id("a1");
    at.set_maxnumber(2);
    at.set_maxbuynumber(1);
    at.set_diamondcount(0);
    // Without a status there is nothing to count with: the read gives 0 and the use is refused.
    EXPECT_EQ(gm->GetActivityRemainingEnterTime(at), 0u) << "no status yet";
    EXPECT_FALSE(gm->ConsumeActivityEnterTime(at, 1));
    gm->mActivityLevelStatus = std::make_shared<ActivityLevelStatus>();
    EXPECT_EQ(gm->GetActivityRemainingEnterTime(at), 2u);
    // The second read has to find the record that the first one made, which the size of 1 below
    // confirms.
    EXPECT_EQ(gm->GetActivityRemainingEnterTime(at), 2u);
    EXPECT_EQ(gm->mActivityLevelStatus->infos_size(), 1) << "found or made once";
    // The counts are unsigned, so 2 - 3 would wrap to a huge number. A request beyond the
    // remainder is refused whole and takes nothing.
    EXPECT_FALSE(gm->ConsumeActivityEnterTime(at, 3));
    EXPECT_EQ(gm->GetActivityRemainingEnterTime(at), 2u);
    EXPECT_TRUE(gm->ConsumeActivityEnterTime(at, 2));
    EXPECT_EQ(at.remainnumber(), 0u);

    // The card's extra buy comes first, then the activity's own.
    gm->mDistinguishedMonthCardPurchasingDate_ = kStartMs;
    // One buy belongs to the activity and one to the card, which is in force because it was bought
    // at the current time.
    EXPECT_EQ(gm->GetActivityRemainingBuyEnterTime(at), 2u);
    EXPECT_TRUE(gm->BuyActivityEnterTime(at));
    // The card's count falls to 0 first, while the activity's own buy is still there for the next
    // call.
    EXPECT_EQ(gm->mDistinguishedActivityBuyEnterTimesDic_.at("a1"), 0);
    EXPECT_EQ(gm->GetActivityRemainingBuyEnterTime(at), 1u);
    EXPECT_TRUE(gm->BuyActivityEnterTime(at));
    EXPECT_EQ(gm->GetActivityRemainingBuyEnterTime(at), 0u);
    EXPECT_FALSE(gm->BuyActivityEnterTime(at));
    // Each of the two buys added one entry to the 0 that were left.
    EXPECT_EQ(gm->GetActivityRemainingEnterTime(at), 2u);
    gm->mDistinguishedMonthCardPurchasingDate_ = 0;
    gm->mDistinguishedActivityBuyEnterTimesDic_.clear();
    EXPECT_EQ(gm->GetAdditionAcitivityRemainingBuyEnterTime(at), 0u);
    EXPECT_TRUE(gm->mDistinguishedActivityBuyEnterTimesDic_.empty()) << "an inactive card writes nothing";
}

// The distinguished card runs 30 local days from its purchase date; a date after today or past the clock's range
// is no card, said once per date however often the counts ask.
TEST_F(Modes, TheDistinguishedCardGivesItsExtraEntryFromItsDayFor30Days) {
    // Milliseconds, the unit of the purchase dates and of mSyncTime_.
    constexpr std::int64_t kDay = 86'400'000;
    gm->mSyncTime_ = kStartMs;
    gm->mActivityLevelStatus = std::make_shared<ActivityLevelStatus>();
    Activity at;
    at.set_id("a1");
    at.set_maxbuynumber(1);
    struct Case {
        std::int64_t purchase;
        std::uint32_t extra;
        const char* line;  // the warning, once
    };
    // The purchase day is the first of the 30, so a card bought 29 days ago is on its last day and
    // one bought 30 days ago has run out. A date of 0 means no card and is not worth a warning; a
    // date of tomorrow and one too large to convert each have their own.
    const Case cases[] = {{kStartMs, 1, nullptr},
                          {kStartMs - 29 * kDay, 1, nullptr},
                          {kStartMs - 30 * kDay, 0, nullptr},
                          {0, 0, nullptr},
                          {kStartMs + kDay, 0, "lies after today"},
                          {std::numeric_limits<std::int64_t>::max(), 0, "cannot be read as a date"}};
    for (const Case& c : cases) {
        // Log and remembered card entries are cleared for each case, or an earlier warning or
        // count would carry over into the next.
        log.Clear();
        gm->mDistinguishedMonthCardPurchasingDate_ = c.purchase;
        gm->mDistinguishedActivityBuyEnterTimesDic_.clear();
        EXPECT_EQ(gm->GetAdditionAcitivityRemainingBuyEnterTime(at), c.extra) << c.purchase;
        EXPECT_EQ(gm->GetActivityRemainingBuyEnterTime(at), 1 + c.extra) << c.purchase;
        // The two reads above both ask about the card, yet an odd date may be reported only once.
        EXPECT_EQ(log.Count("IsBoughtDistinguishedMonthCard"), c.line ? 1u : 0u) << c.purchase << log.Text();
        if (c.line) {
            EXPECT_TRUE(log.Contains(c.line)) << log.Text();
        }
    }
}

// Random placement is checked over a thousand seeds, each of which must give the same number of
// events of each kind, in the places allowed for them.
TEST_F(Modes, ExpeditionMapsHoldTheirEventsInTheirBands) {
    for (int seed = 0; seed < 1000; ++seed) {
        engine::Random::InitState(seed);
        gm->mExpeditionModeDataArrayList_.clear();
        gm->CreateExpeditionModeDataArrayByRule();
        std::map<Event, int> counts;
        int nodes = 0;
        for (const auto& column : gm->mExpeditionModeDataArrayList_)
            for (const auto& node : column) {
                ++nodes;
                ++counts[node->mExpeditionEventType_];
                const Event e = node->mExpeditionEventType_;
                if (e == Event::eRandom) {
                    // Random events stand only in the outer columns, 0 and 4.
                    ASSERT_TRUE(node->mCol == 0 || node->mCol == 4) << seed;
                }
                if (e == Event::eEliteBattle) {
                    ASSERT_LE(node->mRow, 3) << seed;
                }
                if (e == Event::eBossBattle) {
                    ASSERT_TRUE(node->mCol == 2 && node->mRow == 0) << seed;
                }
            }
        // The counts below add up to the same 44: one boss, two random, one businessman, two
        // angels, two demons, one elite and 35 normal battles. A kind that is absent reads as 0
        // from the map and fails its check.
        ASSERT_EQ(nodes, 44);
        ASSERT_EQ(counts[Event::eBossBattle], 1) << seed;
        ASSERT_EQ(counts[Event::eRandom], 2) << seed;
        ASSERT_EQ(counts[Event::eBusinessman], 1) << seed;
        ASSERT_EQ(counts[Event::eAngel], 2) << seed;
        ASSERT_EQ(counts[Event::eDemon], 2) << seed;
        ASSERT_EQ(counts[Event::eEliteBattle], 1) << seed;
        ASSERT_EQ(counts[Event::eNormalBattle], 35) << seed;
        // The run enters at column 2, row 9, which must be a plain battle for each seed.
        ASSERT_EQ(gm->GetExpeditionDataByPos(2, 9)->mExpeditionEventType_, Event::eNormalBattle) << seed;
    }
}

TEST_F(Modes, PassingAnExpeditionNodeOpensTheNextRowAndRelocksTheRest) {
    gm->CreateExpeditionModeDataArrayByRule();
    // Collects the positions of all unlocked nodes, so a comparison also catches a node that
    // should have been locked again.
    const auto open = [&] {
        std::set<std::pair<int, int>> list;
        for (const auto& column : gm->mExpeditionModeDataArrayList_)
            for (const auto& node : column)
                if (node->mIsUnlock_) list.insert({node->mCol, node->mRow});
        return list;
    };
    // Makes the node current and reports a win directly; it does not ask whether the node was
    // open, which lets the test jump to (0, 0) later.
    const auto pass = [&](int col, int row) {
        gm->mCurrentExpeditionModeData_ = gm->GetExpeditionDataByPos(col, row);
        gm->ExpeditionBattleOverDeal(true);
    };
    // Rows count down towards the boss in row 0, so the start in row 9 opens three nodes of row 8.
    pass(2, 9);
    EXPECT_EQ(open(), (std::set<std::pair<int, int>>{{1, 8}, {2, 8}, {3, 8}}));
    pass(1, 8);
    // From (1, 8) the way leads on to (0, 7) and (1, 7) or sideways to (2, 8), while (3, 8), open
    // until now, is locked again.
    EXPECT_EQ(open(), (std::set<std::pair<int, int>>{{0, 7}, {1, 7}, {2, 8}}));
    EXPECT_TRUE(gm->GetExpeditionDataByPos(1, 8)->mIsNow_);
    EXPECT_FALSE(gm->GetExpeditionDataByPos(2, 9)->mIsNow_);
    pass(0, 0);
    // No row follows row 0, so only the sideways step towards the boss at (2, 0) is open.
    EXPECT_EQ(open(), (std::set<std::pair<int, int>>{{1, 0}}));

    // The boss: a loss waits for a revive and changes nothing; a win marks the difficulty done.
    gm->mCurrentDifficult_ = 1;
    gm->mCurrentExpeditionModeData_ = gm->GetExpeditionDataByPos(2, 0);
    gm->ExpeditionBattleOverDeal(false);
    EXPECT_TRUE(gm->mIsNeedRevive_);
    // at() would throw for a missing key, so this also shows that difficulty 1 has an entry, still
    // false after the loss.
    EXPECT_FALSE(gm->mdiffDifficultDic_.at(1));
    EXPECT_FALSE(gm->GetExpeditionDataByPos(2, 0)->mIsPass_);
    gm->ExpeditionBattleOverDeal(true);
    EXPECT_TRUE(gm->mIsAllPass_);
    EXPECT_TRUE(gm->mdiffDifficultDic_.at(1));
    // The win also clears the revive request left by the loss.
    EXPECT_FALSE(gm->mIsNeedRevive_);
}

TEST_F(Modes, OnlyANewExpeditionPeriodResetsTheMap) {
    gm->CreateExpeditionModeDataArrayByRule();
    gm->mExpeditionStartTime_ = 100;
    // This one starts later than the stored 100 but has another activity id, and the next has the
    // right id but the same start. Neither may touch the map; only id 8 with a new start does.
    Activity other;
    other.set_activityid(7);
    other.set_starttime(200);
    Activity same;
    same.set_activityid(8);
    same.set_starttime(100);
    gm->CheckExpeditionActivityReset(&other, false);
    gm->CheckExpeditionActivityReset(&same, false);
    EXPECT_FALSE(gm->mExpeditionModeDataArrayList_.empty());
    Activity next;
    next.set_activityid(8);
    next.set_starttime(300);
    gm->mdiffDifficultDic_[0] = true;
    gm->CheckExpeditionActivityReset(&next, false);
    EXPECT_TRUE(gm->mExpeditionModeDataArrayList_.empty());
    // Both an emptied dictionary and an entry set to false count as a cleared difficulty.
    EXPECT_TRUE(gm->mdiffDifficultDic_.empty() || !gm->mdiffDifficultDic_.at(0));
    EXPECT_EQ(gm->mExpeditionStartTime_, 300u);
    // The chosen difficulty goes back to -1, outside the valid indices, so none is selected in the
    // new period.
    EXPECT_EQ(gm->mCurrentDifficult_, -1);
}

}  // namespace
}  // namespace game
