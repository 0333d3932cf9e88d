/*
 * Checks how many coins a kill or a hit drops, what each is worth and where the coins end up. The
 * tests set the mode, stage and wave value first, then trigger the drop through the controller or
 * a hit and let frames run, since larger drops are spread over time. Results are read back from
 * the model's set of registered coins, its battle gold, the recorded hook calls and the captured
 * log. The fixture is shared, and its subclasses add parameters or leave out the prototypes.
 */
#include "battle/pickups/DroppedItem.h"
#include "battle/pickups/tests/DropSource.h"
#include "battle/tests/BattleFixture.h"
#include "controller/GameManager.h"
#include "controller/links/IEnemy.h"
#include "framework/data/GameDataAsset.h"
#include "model/GameRunningData.h"
#include "model/records/StageData.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "tests/support/ControllerFakes.h"
#include "tests/support/ControllerTest.h"
#include "ui/GameProtoObjectsManager.h"
#include "ui/UI_Manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace {

using game::GameManager;
using Mode = GameManager::GameModeType;
using Activity = GameManager::ActivityType;
using Traits = game::IEnemy::DropTraits;

using pickuptest::DropSource;

// The packaged coin prototypes and data tables, a wave worth 5 gold a coin, the HUD's coin counter up left; no plane
// unless a test puts one, so dropped coins stay free (the playfield's floor is far below).
class CoinDropTest : public testsupport::ControllerTest {
protected:
    // The base set-up comes first because everything after it works on gm.
    void SetUp() override {
        ControllerTest::SetUp();
        // The virtual call is made from SetUp, not from a constructor, so the override in
        // NoCoinPrototypeTest takes effect.
        if (WithPrototypes()) game::GameProtoObjectsManager::InitWhenEngineStart();
        // The gold-pick sound is a cell of the second container.
        gm->mEditorDataKesh_ = game::GameDataAsset::Load("GameData");
        gm->mEditorDataKesh_->LoadData(false);
        gm->mEditorDataVorn_ = game::GameDataAsset::Load("GameDataVorn");
        gm->mEditorDataVorn_->LoadData(false);
        // The hooks write their calls as text into calls, where Count looks for them.
        gm->SetBattleHooks(std::make_unique<testsupport::RecordingBattleHooks>(&calls));
        gm->mMinScreenY_ = -50;
        model().mStageGoldValue_ = 5;
        engine::GameObject* counter = Make("BattleCoin");
        counter->transform()->SetPosition({-2, 4.5f, 0});
        // The counter is registered by name, which gives coins a goal to fly to when they are
        // collected.
        gm->RegisterGameObject(game::DroppedItem::kBattleCoinName, counter);
    }

    virtual bool WithPrototypes() const { return true; }
    game::GameRunningData& model() { return *gm->GetRunningData(); }

    // Without an activity no stage data is set at all, and the other arguments are ignored. The
    // cases use -1 for a figure the stage does not override, so the enemy's own traits or the
    // wave's value decide.
    void Stage(std::optional<Activity> activity, int goldEach = -1, int minCount = -1, int maxCount = -1) {
        if (!activity) return;
        auto stage = std::make_shared<game::StageData>();
        stage->mActivityType_ = *activity;
        stage->mDropGoldEachEnemy_ = goldEach;
        stage->mDropGoldMinCount_ = minCount;
        stage->mDropGoldMaxCount_ = maxCount;
        model().mCurrentStageData_ = stage;
    }

    // Gives the controller a player to find; coins are collected only in tests that call this.
    void Plane() {
        engine::GameObject* go = Make("Plane");
        go->transform()->SetPosition({0, -3, 0});
        gm->mPlayer_ = go->AddComponent<testsupport::FakePlayer>();
    }

    // Only starts the drop. Callers let frames or seconds run before they count the coins.
    void Kill(const Traits& traits) {
        auto* enemy = Make("Enemy")->AddComponent<DropSource>();
        enemy->traits = traits;
        gm->DoDropLogicBy(enemy);
    }

    // The pointers are borrowed from objects in the model's set, so fetch them again after running
    // frames that may collect coins. Objects of another type are skipped.
    std::vector<game::DroppedItem*> Coins() const {
        std::vector<game::DroppedItem*> out;
        for (const auto& coin : gm->GetRunningData()->mRegisterGoldObjectSet_)
            if (auto* c = dynamic_cast<game::DroppedItem*>(coin.get())) out.push_back(c);
        return out;
    }

    // Matches the whole recorded text, arguments included.
    int Count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }
};

struct KillCase {
    const char* name;
    Traits enemy;
    Mode mode;
    std::optional<Activity> stage;
    // The upper count is left out of the range: the case with 3 and 4 expects exactly 3 coins.
    int goldEach, minCount, maxCount;
    // Both ends are allowed, so a fixed count is written with two equal numbers.
    int fewest, most;     // coins
    // Each coin may step one down from the last, so with a wave value of 5 the lowest is 5 - 3 = 2
    // for three coins, 3 for two and 1 for four or more. The highest is 5 + 1 = 6. Equal ends mark
    // values that do not wander.
    int lowest, highest;  // coin values
    // Whether the kill must also record exactly one DropExp(false); otherwise there must be none.
    bool waveExp;
    // Time to let the drop finish: 0.2 seconds is enough for a few coins, while the boss's fifty
    // need 3.5.
    double seconds;
};

// Traits: boss, gold possible, control count, spread, info type, no-experience tag.
const KillCase kKills[] = {
    {"FixedCount", {false, true, 3, 0, 3, false}, Mode::eNormalMode, {}, -1, -1, -1, 3, 3, 2, 6, true, 0.2},
    {"FixedCountSpread", {false, true, 3, 1, 3, false}, Mode::eNormalMode, {}, -1, -1, -1, 2, 4, 1, 6, true, 0.2},
    {"DefaultTwoToFour", {false, true, 0, 0, 3, false}, Mode::eNormalMode, {}, -1, -1, -1, 2, 4, 1, 6, true, 0.2},
    {"StageValueAndCounts",
     {false, true, 0, 0, 3, false},
     Mode::eNormalMode,
     Activity::eNormal,
     1,
     3,
     4,
     3,
     3,
     1,
     2,
     true,
     0.2},
    {"NoGoldAllowed", {false, false, 3, 0, 3, false}, Mode::eNormalMode, {}, -1, -1, -1, 0, 0, 0, 0, true, 0.2},
    {"HonorRoadDropsNoGold",
     {false, true, 3, 0, 3, false},
     Mode::eHonorRoadMode,
     {},
     -1,
     -1,
     -1,
     0,
     0,
     0,
     0,
     true,
     0.2},
    {"PvpStageDropsNoGold",
     {false, true, 3, 0, 3, false},
     Mode::eActivityMode,
     Activity::ePvp,
     -1,
     -1,
     -1,
     0,
     0,
     0,
     0,
     true,
     0.2},
    {"InfoTypeSixNoExperience",
     {false, true, 2, 0, 6, false},
     Mode::eNormalMode,
     {},
     -1,
     -1,
     -1,
     2,
     2,
     3,
     6,
     false,
     0.2},
    {"TaggedNoExperience", {false, true, 2, 0, 3, true}, Mode::eNormalMode, {}, -1, -1, -1, 2, 2, 3, 6, false, 0.2},
    {"BossFifty", {true, true, 0, 0, 4, false}, Mode::eNormalMode, {}, -1, -1, -1, 50, 50, 1, 6, false, 3.5},
    {"BossRushBossTwenty",
     {true, true, 4, 0, 4, false},
     Mode::eActivityMode,
     Activity::eBossRush,
     -1,
     -1,
     -1,
     4,
     4,
     20,
     20,
     false,
     0.5},
    {"WorldBossCoinsKeepTheirValue",
     {false, true, 3, 0, 3, false},
     Mode::eNormalMode,
     Activity::eWorldBoss,
     -1,
     -1,
     -1,
     3,
     3,
     5,
     5,
     true,
     0.2},
};

class KillDropTest : public CoinDropTest, public ::testing::WithParamInterface<KillCase> {};

TEST_P(KillDropTest, DropsTheCoinsAndValues) {
    const KillCase& c = GetParam();
    // Mode and stage have to be in place before the kill, since the drop is decided from them.
    gm->mGameModeType_ = c.mode;
    Stage(c.stage, c.goldEach, c.minCount, c.maxCount);
    Kill(c.enemy);
    RunSeconds(c.seconds);
    const auto coins = Coins();
    EXPECT_GE(static_cast<int>(coins.size()), c.fewest);
    EXPECT_LE(static_cast<int>(coins.size()), c.most);
    for (const game::DroppedItem* coin : coins) {
        EXPECT_GE(coin->GetValue(), c.lowest);
        EXPECT_LE(coin->GetValue(), c.highest);
        // An empty optional never equals a value, so cases without a stage expect normal gold.
        EXPECT_EQ(coin->mCoinType_, c.stage == Activity::eWorldBoss ? game::IDroppedItem::CoinType::eWorldBossCoin
                                                                    : game::IDroppedItem::CoinType::eNormalGold);
    }
    EXPECT_EQ(Count("DropExp(false)"), c.waveExp ? 1 : 0);
}

// The case names become part of the test names, so they must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Kills, KillDropTest, ::testing::ValuesIn(kKills),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(CoinDropTest, CoinValuesWanderByOneAndStayAboveZero) {
    // Worth 1: every one of a boss's 50 coins is 1 or 2.
    model().mStageGoldValue_ = 1;
    Kill({true, true, 0, 0, 4, false});
    RunSeconds(4);
    const auto coins = Coins();
    // Stops here on a wrong count, because the loop below would pass on an empty list.
    ASSERT_EQ(coins.size(), 50u);
    for (const game::DroppedItem* coin : coins) {
        EXPECT_GE(coin->GetValue(), 1);
        EXPECT_LE(coin->GetValue(), 2);
    }
}

TEST_F(CoinDropTest, EachCoinStepsFromTheLastAndStopsOneAboveTheWave) {
    // Per coin: its step (−1, 0, +1 as a third of [0, 1]), then its two start speeds; the kill's item roll comes
    // after the first coin (the drop routine runs to its first wait at once).
    engine::Random::Script({0.99, 0.5, 0.5, 0.5, 0.99, 0.5, 0.5, 0.0, 0.5, 0.5});
    // Starting from 5, the first 0.99 steps up to 6. The fourth number is the item roll. The
    // second 0.99 would give 7 but is held at 6, and the 0.0 steps down to 5.
    Kill({false, true, 3, 0, 3, false});
    RunFrames(3);
    // Three coins take three draws each and the item roll one, ten in all. A changed number or
    // order of draws in the drop shifts every later value of the script.
    EXPECT_EQ(engine::Random::ScriptRemaining(), 0u);
    std::vector<int> values;
    for (const game::DroppedItem* coin : Coins()) values.push_back(coin->GetValue());
    // Sorted so that the check does not depend on the order in which the set hands out the coins.
    std::sort(values.begin(), values.end());
    EXPECT_EQ(values, (std::vector<int>{5, 6, 6})) << "5 + 1, capped at 6, then 6 − 1";
}

struct CollectCase {
    const char* name;
    bool plane;
    std::optional<Activity> stage;
    // True when the coins must reach the battle gold; false when they must be lost without an
    // event.
    bool credited;
};

class CoinCollectTest : public CoinDropTest, public ::testing::WithParamInterface<CollectCase> {};

TEST_P(CoinCollectTest, FallingCoinsFlyToTheirGoalAndCountIntoTheBattleGold) {
    const CollectCase& c = GetParam();
    // Raises the floor from -50 so that coins nobody collects leave the field within the time
    // allowed below.
    gm->mMinScreenY_ = -5;
    if (c.plane) Plane();
    if (c.stage) gm->mGameModeType_ = Mode::eActivityMode;
    Stage(c.stage);
    if (c.stage) model().mAchieveStage_ = 99;  // 5 × 100 × 0.01: the wave's full value
    Kill({false, true, 3, 0, 3, false});
    RunFrames(3);
    auto coins = Coins();
    ASSERT_EQ(coins.size(), 3u);
    // Values and objects are noted before the flight, because a credited coin leaves the
    // registered set.
    int worth = 0;
    std::vector<engine::Ref<engine::GameObject>> objects;
    for (game::DroppedItem* coin : coins) {
        worth += coin->GetValue();
        // References rather than raw pointers, so the wait below can ask about an object that may
        // be gone by then.
        objects.emplace_back(coin->gameObject());
    }
    std::vector<std::string> heard;
    auto listener = Make("Hud");
    // Registered after the drop and before the long run, so it hears the events of the coins'
    // arrival.
    game::UI_Manager::GetInstance()->RegisterRefreshEvent(
        listener, [&heard](const std::string& s) { heard.push_back(s); }, "UpdateBattleUI_GoldAndExp");

    const bool settled = RunUntil(
        [&] {
            // A coin is done when its object is gone or inactive, which covers both destroying and
            // pooling.
            return std::none_of(objects.begin(), objects.end(), [](const auto& o) { return o && o->activeSelf(); });
        },
        900);
    ASSERT_TRUE(settled) << "coins still out after 15 s";
    EXPECT_EQ(model().GetPlayerGoldInBattleScene(), c.credited ? worth : 0);
    // One event for each coin collected.
    EXPECT_EQ(heard.size(), c.credited ? 3u : 0u);
    if (c.credited) {
        // Each event carries the running total, so the last one equals the worth of all three.
        EXPECT_EQ(heard.back(), std::to_string(worth));
    }
    // Credited coins are taken out of the set, while lost ones stay in it although their objects
    // are inactive.
    EXPECT_EQ(Coins().size(), c.credited ? 0u : 3u) << "a lost coin stays registered until the wave collects all";
}

const CollectCase kCollects[] = {
    {"ToTheCoinCounter", true, {}, true},
    {"WorldBossCoinsToThePlane", true, Activity::eWorldBoss, true},
    {"WithoutAPlaneTheyFallOffTheField", false, {}, false},
};

INSTANTIATE_TEST_SUITE_P(Coins, CoinCollectTest, ::testing::ValuesIn(kCollects),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(CoinDropTest, AHitWithTheDropCoinChanceKnocksOutOneCoinOfTheWave) {
    struct Case {
        Mode mode;
        int rank;
        int lowest, highest;
    };
    // Normal mode: the wave's 5 ± 1; activity mode at rank 9: trunc(5 × 10 × 0.01) = 0, so every coin is 1.
    for (const Case c : {Case{Mode::eNormalMode, 0, 4, 6}, Case{Mode::eActivityMode, 9, 1, 1}}) {
        // Removes the coin of the previous case, so the count of 1 below belongs to this hit
        // alone.
        model().mRegisterGoldObjectSet_.clear();
        gm->mGameModeType_ = c.mode;
        model().mRankLevel_ = c.rank;
        auto* target = Make("Target")->AddComponent<battletest::Target>();
        target->SetMaxHp(1000);
        // Hit points are a hundred times the attack value, which keeps the hit far from a kill and
        // its own drop.
        target->SetHp(1000);
        auto* attacker = Make("Attacker")->AddComponent<battletest::Attacker>();
        attacker->SetAttackValue(10);
        // A chance of 1 makes the drop certain, so no random script is needed.
        attacker->SetAttackedDropCoinChangeValue(1);
        target->DoBeAttackLogic(attacker);
        const auto coins = Coins();
        // The mode's number is printed to tell which of the two cases failed.
        ASSERT_EQ(coins.size(), 1u) << static_cast<int>(c.mode);
        EXPECT_GE(coins[0]->GetValue(), c.lowest);
        EXPECT_LE(coins[0]->GetValue(), c.highest);
    }
}

// Same fixture with the prototypes left unloaded; the data tables, counter and hooks are still
// there.
class NoCoinPrototypeTest : public CoinDropTest {
protected:
    bool WithPrototypes() const override { return false; }
};

TEST_F(NoCoinPrototypeTest, AMissingCoinPrototypeDropsNothingWithOneLine) {
    // Made before the kill so that the warning is captured while the drop runs.
    engine::LogCapture log;
    Kill({false, true, 3, 0, 3, false});
    RunFrames(5);
    EXPECT_TRUE(Coins().empty());
    // Three coins were asked for but one line is expected: the warning belongs to the drop, not to
    // each coin.
    EXPECT_EQ(log.Count("DoDropGoldLogic: prototype 83", engine::LogLevel::Warning), 1u) << log.Text();
    EXPECT_EQ(Count("DropExp(false)"), 1) << "the rest of the kill drop goes on";
}

}  // namespace
