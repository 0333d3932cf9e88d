// The seeded main road: the packaged battle scene and plane, the first stage's packaged waves with their AI-driven
// enemies and emitters, steered by an input script from res/InputScripts/. The run replays hash for hash.
#include "battle/GenerateReboundPhysicObject.h"
#include "battle/enemies/Enemy.h"
#include "battle/enemies/WaveController.h"
#include "battle/player/Player.h"
#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "model/links/IPlayer.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Event.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "tests/support/AIMachineFold.h"
#include "tests/support/BattleStateHash.h"
#include "tests/support/ControllerFakes.h"
#include "tests/support/ControllerTest.h"
#include "tests/support/ScriptedBattle.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using Fight = game::GameManager::PlayerFightStatus;

// The battle's later steps left neutral, but for the opening: the battle scenery's opening timeline ends by
// resuming the plane's weapons, which a fresh start leaves paused.
class RoadHooks : public testsupport::NeutralBattleHooks {
public:
    engine::Routine PlayGameStartTimeline() override {
        game::GameManager* gm = game::GameManager::GetInstance();
        if (game::IPlayer* player = gm ? gm->mPlayer_.get() : nullptr) player->SetEmitterPause(false);
        co_return;
    }
};

struct Road {
    std::vector<std::uint64_t> hashes;
    int clears = 0;       // waves that logged "Wave Clear!"
    int kills = 0;        // enemies shot down (dead at 0 HP, not gone off the screen)
    int hitsTaken = 0;    // frames the plane's HP fell
    int deathFrame = -1;  // the frame the plane's HP reached 0
    int deathWave = -1;   // the wave counter then (2 is the first wave)
    int lastWave = 0;     // the wave counter at the end
    int firstHp = 0;
    int gold = 0;  // the battle's gold: coins of the kills that reached the HUD's counter
};

class MainRoadTest : public testsupport::ControllerTest {
protected:
    // A new player's start: the packaged tables, wave list and AI library through the start-up's loader, the
    // model's start with the default weapon, stage 0 chosen; then the battle scene and the fight's start. A
    // `planeHp` above 0 caps the plane's HP there (its heals stop there too).
    Road Fly(std::uint32_t seed, const std::string& scriptName, int frames, int planeHp = 0) {
        engine::Runtime::Reset();
        ControllerTest::SetUp();
        gm->SetBattleHooks(std::make_unique<RoadHooks>());
        game::Player* player = testsupport::StartScriptedBattle(*gm, seed, 0, scriptName);
        Road road;
        int lastHp = -1;
        // Deaths at 0 HP; an enemy gone off the screen dies with HP left.
        auto kills = std::make_shared<int>(0);
        std::set<int> heard;
        std::vector<engine::Subscription> deaths;
        std::set<int> clearedWaves;  // a wave cleared again (a death after its boss's) is one wave
        std::size_t clearLines = 0;
        log.Clear();
        for (int f = 0; f < frames; ++f) {
            RunFrames(1);
            road.hashes.push_back(testsupport::BattleStateHash::Of<testsupport::AIMachineFold>());
            if (!player) continue;
            // After the plane's own start, which sets its HP from the model.
            if (f == 0 && planeHp > 0) {
                player->SetmMaxHp(planeHp);
                player->SetmHp(planeHp);
            }
            const int hp = player->mHp();
            if (f == 0) road.firstHp = hp;
            if (lastHp >= 0 && hp < lastHp) ++road.hitsTaken;
            if (hp < 1 && road.deathFrame < 0) {
                road.deathFrame = f;
                road.deathWave = gm->mCurrentWave_;
            }
            lastHp = hp;
            if (log.Count("Wave Clear!") > clearLines) {
                clearLines = log.Count("Wave Clear!");
                clearedWaves.insert(gm->mCurrentWave_);
            }
            for (game::Enemy* e : engine::Object::FindObjectsOfType<game::Enemy>())
                if (heard.insert(e->GetInstanceID()).second)
                    deaths.push_back(e->OnDead.Subscribe([kills, e](engine::GameObject*) {
                        if (e->mHp() < 1) ++*kills;
                    }));
        }
        road.gold = gm->GetRunningData()->GetPlayerGoldInBattleScene();
        road.clears = static_cast<int>(clearedWaves.size());
        road.lastWave = gm->mCurrentWave_;
        road.kills = *kills;
        return road;
    }
};

// Three waves flown to their clears: four entrants, a wave with a trap, the boss with its spawner. The plane
// shoots enemies down and is hit, and survives.
TEST_F(MainRoadTest, AScriptedPlaneClearsTheFirstThreeWavesAndReplays) {
    constexpr int kFrames = 3400;
    const Road first = Fly(19, "MainRoadClear", kFrames);
    EXPECT_EQ(first.clears, 3);
    EXPECT_EQ(first.lastWave, 5) << "the fourth wave has begun";
    EXPECT_GE(first.kills, 5);
    EXPECT_GT(first.hitsTaken, 0);
    EXPECT_LT(first.deathFrame, 0) << "shot down in wave " << first.deathWave - 1;
    EXPECT_GT(first.gold, 0) << "the kills' coins count into the battle's gold";
    const Road again = Fly(19, "MainRoadClear", kFrames);
    EXPECT_EQ(again.hashes, first.hashes);
    EXPECT_EQ(again.gold, first.gold);
    EXPECT_EQ(first.hashes.back(), 0xa5ec14bc5083776dull) << std::hex << first.hashes.back();
}

// A plane of 100 HP keeps sweeping into the third wave, into its boss's aimed fans, and is shot down there (at the
// new player's 300 HP the healing orbs and the softer first stage carry it through).
TEST_F(MainRoadTest, AScriptedPlaneIsShotDownByTheThirdWavesBossAndReplays) {
    constexpr int kFrames = 3000;
    // Seed 4: the floating texts' jitter and the kills' item rolls draw from the stream, and under seeds 19 and 23
    // the fans miss the plane, whose weapons now end the waves sooner.
    const Road first = Fly(4, "MainRoadDeath", kFrames, 100);
    EXPECT_EQ(first.clears, 2);
    EXPECT_GE(first.deathFrame, 0);
    EXPECT_EQ(first.deathWave, 4) << "the wave counter of the third wave";
    EXPECT_GT(first.gold, 0);
    const Road again = Fly(4, "MainRoadDeath", kFrames, 100);
    EXPECT_EQ(again.hashes, first.hashes);
    EXPECT_EQ(first.hashes.back(), 0x9bd50fda66dace55ull) << std::hex << first.hashes.back();
}

}  // namespace
