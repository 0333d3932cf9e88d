// The packaged main road, headless and seeded, as the run command plays it: the first scene through the splash to
// the menu, the play page's start into stage 1 with its stamina, the battle steered by the packaged input script
// through the stage's ten waves and its last boss, the results booked and the way back to the menu; the menu's
// steps, then stage 2 flown through its twenty waves, its results and the menu again; then a second boot that
// continues from the save the first one wrote.
#include "app/tests/InProcessBoot.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "platform/engine/Application.h"
#include "platform/engine/Random.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"
#include "platform/net/FakeHttp.h"
#include "platform/net/Http.h"
#include "platform/sdk/Sdk.h"
#include "screens/road/RoadLog.h"
#include "tests/support/BattleStateHash.h"
#include "tests/support/EngineTest.h"
#include "tests/support/PinnedFields.h"
#include "tests/support/TempPersistentRoot.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

struct RoadRun {
    std::vector<std::string> screens;
    std::string saveFile;
    bool quit = false;  // ended by the script's quit
    bool pastTutorial = false;
    bool inBattle = false;
    int stamina = 0;
    int gold = 0;
    int rankExp = 0;
    int achieveStage = 0;
    int achieveWave = 0;
    std::vector<game::RoadLog::Booking> bookings;
    int goldAtBoot = -1;     // the model's gold once the save has loaded
    int goldAtResults = -1;  // the model's gold once the results booked
    int diamondsAtResults = -1;
    int diamonds = 0;
    int talentLevels = 0;             // the talents' levels, summed
    bool paidDifficultySeen = false;  // a purchase's harder stage was set at some frame
    bool paidDifficulty = false;      // and when the run ended
    int dailyTasksClaimed = 0;
    std::vector<std::string> skipped;
    std::uint64_t hash = 0;            // the battle's state hash when the run ended, the screens and the frame count
    testsupport::PinnedFields fields;  // what `hash` is made of
    std::size_t requests = 0;  // HTTP requests made, other than an offer's picture (the packaged settings send none)
};

class MainRoadTest : public testsupport::EngineTest {
protected:
    // Longer than the packaged script, which ends the run with its quit.
    static constexpr int kRoadFrames = 60 * 600;

    void TearDown() override {
        EngineTest::TearDown();
        engine::Application::SetIsPlaying(false);
    }

    // One process start on the test's save folder: boots "Scene_Boot" and steps frames as the game does until the
    // script quits, `until` holds or `maxFrames` pass; then quits as the game does.
    static RoadRun Boot(bool playRoad, const std::function<bool(const game::RoadLog&)>& until = {},
                        int maxFrames = kRoadFrames) {
        game::RoadLog road;
        RoadRun run;
        // The second start must find the player's progress in the save.
        EXPECT_TRUE(playRoad ? apptest::StartWholeRoad(road) : apptest::StartInProcess(false, road));
        for (int f = 0; f < maxFrames && !(until && until(road)); ++f) {
            if (engine::Application::IsQuitRequested()) {
                run.quit = true;
                break;
            }
            engine::Runtime::Step(1.0 / 60.0);
            road.Observe();
            if (game::GameManager* gm = game::LiveGameManager(); run.goldAtBoot < 0 && gm && gm->ArchiveIsLoad())
                run.goldAtBoot = gm->GetRunningData()->GoldCount();
            if (run.goldAtResults < 0 && !road.bookings().empty()) {
                const game::GameRunningData& model = *game::GameManager::GetInstance()->GetRunningData();
                run.goldAtResults = model.GoldCount();
                run.diamondsAtResults = model.DiamondCount();
            }
            if (game::GameManager* gm = game::LiveGameManager())
                run.paidDifficultySeen = run.paidDifficultySeen || gm->mIsPayChangeDifficulty_;
        }
        run.screens = road.screens();
        run.saveFile = road.SaveFile();
        run.bookings = road.bookings();
        run.skipped = road.skipped();
        if (game::GameManager* gm = game::LiveGameManager()) {
            run.pastTutorial = gm->mBattleTutorialMoveTag_;
            run.inBattle = gm->mInBattleTag_;
            run.paidDifficulty = gm->mIsPayChangeDifficulty_;
            game::GameRunningData& model = *gm->GetRunningData();
            run.diamonds = model.DiamondCount();
            for (const auto& [type, talent] : model.GetAllTalentData()) run.talentLevels += talent ? talent->mLv_ : 0;
            for (const auto& [type, task] : model.GetDailyTaskDic()) run.dailyTasksClaimed += task.mGotTag_ ? 1 : 0;
            run.stamina = model.mStamina();
            run.gold = model.GoldCount();
            run.rankExp = model.mRankExp_;
            run.achieveStage = model.mAchieveStage_;
            run.achieveWave = model.mAchieveWave_;
        }
        std::uint64_t h = testsupport::BattleStateHash::Of(&run.fields);
        const auto mix = [&h](std::uint64_t v) { h = (h ^ v) * 1099511628211ull; };
        for (const std::string& s : run.screens)
            for (const char c : s) mix(static_cast<unsigned char>(c));
        mix(static_cast<std::uint64_t>(run.stamina));
        mix(static_cast<std::uint64_t>(engine::Time::frameCount()));
        for (const std::string& s : run.screens) run.fields.Add("screen", s);
        run.fields.Add("stamina", run.stamina);
        run.fields.Add("frame", engine::Time::frameCount());
        run.hash = h;
        // The packaged login reply's dynamic offers fetch their pictures once the menu shows them.
        for (const auto& sent : engine::Http::UseFake().sent())
            run.requests += sent.url.starts_with("https://cdn.example.com/offers/") ? 0 : 1;
        engine::Runtime::Quit();
        return run;
    }
};

// The road flies the ten waves of stage 1 and its last boss; the results book the cleared stage with its rewards
// and write the save; their OK leads back to the menu. After the menu's steps it clears stage 2 the same way.
TEST_F(MainRoadTest, TheScriptedRoadClearsStagesOneAndTwoAndASecondBootContinuesFromTheSave) {
    testsupport::TempPersistentRoot data;
    const RoadRun first = Boot(true);
    EXPECT_TRUE(first.quit) << "the script ends the run with its quit";
    EXPECT_EQ(first.screens,
              (std::vector<std::string>{"first scene", "splash", "main menu", "play page", "loading", "battle",
                                        "results", "loading", "main menu", "play page", "play page", "play page",
                                        "loading", "battle", "results", "loading", "main menu", "play page"}));
    EXPECT_EQ(first.skipped, std::vector<std::string>{}) << "every step of the road found what it taps";
    // Back in the menu: a diamond pack bought once through the device's store, its order mail and a daily task
    // claimed, a talent learned.
    constexpr int kPack = 12960;  // the first pack the shop's list shows when dragged up
    EXPECT_GE(first.diamonds - first.diamondsAtResults, kPack);
    EXPECT_LT(first.diamonds - first.diamondsAtResults, 2 * kPack) << "the pack, granted once";
    EXPECT_EQ(first.dailyTasksClaimed, 1);
    EXPECT_EQ(first.talentLevels, 1);
    EXPECT_FALSE(first.inBattle) << "the results end the battle";
    EXPECT_EQ(first.stamina, 10)
        << "a fresh save's 20 less the two stages' 5 each, none back over the road's 353 s (a point takes 360 s)";
    ASSERT_EQ(first.bookings.size(), 2u);
    const game::RoadLog::Booking& b = first.bookings[0];
    EXPECT_EQ(b.name, "stage 1");
    EXPECT_TRUE(b.cleared);
    EXPECT_EQ(b.wavesPassed, 10);
    EXPECT_EQ(b.waveCount, 10);
    EXPECT_GT(b.score, 0) << "the plane shot enemies down";
    EXPECT_EQ(b.experience, 50 + 10 * 5) << "the stage's base and ten waves' experience";
    EXPECT_GT(b.gold, 0) << "the kills' coins reached the battle gold";
    EXPECT_EQ(first.goldAtResults, first.goldAtBoot + b.gold) << "the booked gold is the model's";
    EXPECT_TRUE(b.saveWritten);
    EXPECT_EQ(first.requests, 0u) << "the online services are installed and send nothing";
    const game::RoadLog::Booking& stage2 = first.bookings[1];
    EXPECT_EQ(stage2.name, "stage 2");
    EXPECT_TRUE(stage2.cleared);
    EXPECT_EQ(stage2.wavesPassed, 20);
    EXPECT_EQ(stage2.waveCount, 20);
    EXPECT_TRUE(stage2.saveWritten);
    EXPECT_EQ(first.achieveStage, 2) << "both stages count as cleared: the progress stands at the next stage";
    EXPECT_EQ(first.achieveWave, 0);
    ASSERT_FALSE(first.saveFile.empty());
    EXPECT_TRUE(std::filesystem::exists(first.saveFile));

    // A second process start on the same folder: the saved progress takes the menu branch, not the first battle,
    // and finds the cleared stage, the gold and the experience.
    const RoadRun second =
        Boot(false, [](const game::RoadLog& r) { return !r.screens().empty() && r.screens().back() == "play page"; });
    EXPECT_EQ(second.screens, (std::vector<std::string>{"first scene", "splash", "main menu", "play page"}));
    EXPECT_TRUE(second.pastTutorial);
    EXPECT_FALSE(second.inBattle) << "no battle is left to resume";
    EXPECT_EQ(second.stamina, first.stamina);
    EXPECT_EQ(second.gold, first.gold);
    EXPECT_EQ(second.diamonds, first.diamonds);
    EXPECT_EQ(second.talentLevels, first.talentLevels);
    EXPECT_EQ(second.rankExp, first.rankExp);
    EXPECT_EQ(second.achieveStage, 2);
    EXPECT_EQ(second.achieveWave, first.achieveWave);
    EXPECT_EQ(second.saveFile, first.saveFile);
    // The purchase made stage 2 the harder one; its results ended that in the save too.
    EXPECT_TRUE(first.paidDifficultySeen);
    EXPECT_FALSE(first.paidDifficulty);
    EXPECT_FALSE(second.paidDifficulty) << "the next start loads the purchase's harder stage as over";
}

TEST_F(MainRoadTest, TheSameSeedAndScriptEndInTheSameState) {
    std::vector<RoadRun> runs;
    for (int i = 0; i < 2; ++i) {
        testsupport::TempPersistentRoot data;
        runs.push_back(Boot(true));
    }
    EXPECT_EQ(runs[0].hash, runs[1].hash);
    EXPECT_EQ(runs[0].fields.Moved("MainRoad.SameSeedAndScript", runs[0].hash, 0xe9a9e4ebd467309ull), "");
}

}  // namespace
