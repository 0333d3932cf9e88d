// Seeded roads through the packaged scenery: stage 2 over its looping map (an opening cut scene, enemies made
// by the map's placeholders, a promote field, explosives, a rammer, a link trap and the boss's end) and stage 3
// behind the defend barrier, each steered by an input script of res/InputScripts/. Two runs replay frame for
// frame.
#include "battle/BulletClearObject.h"
#include "battle/enemies/BumpToObject.h"
#include "battle/enemies/DefendObjectController.h"
#include "battle/enemies/Enemy.h"
#include "battle/enemies/ExplosionBuff.h"
#include "battle/enemies/PromoteFileld.h"
#include "battle/player/Player.h"
#include "battle/scenery/EnemyPlaceHolder.h"
#include "battle/scenery/LoopMapSystem.h"
#include "controller/GameManager.h"
#include "controller/links/IBattleFlowHooks.h"
#include "controller/links/ILoopMapSystem.h"
#include "model/GameRunningData.h"
#include "model/records/StageData.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "tests/support/AIMachineFold.h"
#include "tests/support/BattleStateHash.h"
#include "tests/support/ControllerTest.h"
#include "tests/support/PackagedSceneNode.h"
#include "tests/support/SceneryFold.h"
#include "tests/support/ScriptedBattle.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using game::GameManager;

// The later steps of a battle left neutral, but for the two the scenery needs until their parts land: the
// stage's looping map from its table (second container, table 12 column 3) and the opening cut scene, whose
// end resumes the plane's weapons.
class ScenicHooks : public game::IBattleFlowHooks {
public:
    void InitLoopMapSystem() override {
        game::GameManager* gm = game::GameManager::GetInstance();
        engine::GameObject* go = gm->GetRegisterGameObject("LoopMapSystem");
        auto* map = go ? go->GetComponent<game::ILoopMapSystem>() : nullptr;
        const game::StageData* stage = gm->GetRunningData()->GetCurrentStageData();
        if (!map || !stage) return;
        const std::string path(
            gm->GetVornData().GetGameDataString(game::VornGameDataId::GD_TYPE_StageShow, stage->mIndex_,
                                                game::VornGameDataId::GD_ID_StageShow_LoopMap_String));
        if (path.empty() || !map->SetLoopMapDataAsset(engine::Resources::Load(path).get())) return;
        map->Refresh(nullptr);
    }
    engine::Routine PlayGameStartTimeline() override {
        game::GameManager* gm = game::GameManager::GetInstance();
        engine::Template::FromText(testsupport::PackagedSceneNode("Scene_Game", "StageOpening"), "StageOpening");
        gm->PlayTimeLine("PlayerEnter");
        co_return;
    }
};

struct Road {
    std::vector<std::uint64_t> hashes;
    int lastWave = 0;
    int kills = 0;
    bool openingOver = false;  // the opening's "CamRig_Stage0_Over" event came
    int generated = 0;         // enemies the placeholders made
    int fieldsOn = 0;          // promote fields switched on
    int fieldHits = 0;         // frames a field held an enemy
    int bursts = 0;
    int rams = 0;
    bool bossWiped = false;  // the bullet wipe of a boss's death ran
    float barrierLowest = 1e9f;
    bool planeAlive = true;
};

class ScenicRoadTest : public testsupport::ControllerTest {
protected:
    Road Fly(std::uint32_t seed, int stageIndex, const std::string& scriptName, int frames) {
        engine::Runtime::Reset();
        ControllerTest::SetUp();
        gm->SetBattleHooks(std::make_unique<ScenicHooks>());
        game::Player* player = testsupport::StartScriptedBattle(*gm, seed, stageIndex, scriptName);

        Road road;
        auto kills = std::make_shared<int>(0);
        auto bursts = std::make_shared<int>(0);
        std::set<int> heard, madeBy, ramming, wiped;
        std::vector<engine::Subscription> deaths;
        for (int f = 0; f < frames; ++f) {
            RunFrames(1);
            road.hashes.push_back(
                testsupport::BattleStateHash::Of<testsupport::AIMachineFold, testsupport::SceneryFold>());
            road.openingOver = road.openingOver || gm->mTLOverTag;
            // Heard after the enemy's own explosive, which bursts at the same death.
            for (game::Enemy* e : engine::Object::FindObjectsOfType<game::Enemy>())
                if (heard.insert(e->GetInstanceID()).second) {
                    const engine::Ref<game::ExplosionBuff> charge(e->GetComponentInChildren<game::ExplosionBuff>(true));
                    deaths.push_back(e->OnDead.Subscribe([kills, bursts, e, charge](engine::GameObject*) {
                        if (e->mHp() < 1) ++*kills;
                        if (charge && charge->HasBurst()) ++*bursts;
                    }));
                }
            for (game::EnemyPlaceHolder* p : engine::Object::FindObjectsOfType<game::EnemyPlaceHolder>())
                if (p->mEnemy) madeBy.insert(p->mEnemy->GetInstanceID());
            for (game::PromoteFileld* field : engine::Object::FindObjectsOfType<game::PromoteFileld>()) {
                road.fieldsOn = std::max(road.fieldsOn, field->ActiveEffect() ? 1 : 0);
                road.fieldHits += field->mInRangeEnemiesSaver_.empty() ? 0 : 1;
            }
            for (game::BumpToObject* b : engine::Object::FindObjectsOfType<game::BumpToObject>())
                if (!b->mActiveBump_) ramming.insert(b->GetInstanceID());
            for (game::BulletClearObject* w : engine::Object::FindObjectsOfType<game::BulletClearObject>())
                wiped.insert(w->GetInstanceID());
            for (game::DefendObjectController* d : engine::Object::FindObjectsOfType<game::DefendObjectController>())
                road.barrierLowest = std::min(road.barrierLowest, d->transform()->position().y);
            if (player && player->mHp() < 1) road.planeAlive = false;
        }
        road.lastWave = gm->mCurrentWave_;
        road.kills = *kills;
        road.generated = static_cast<int>(madeBy.size());
        road.bursts = *bursts;
        road.rams = static_cast<int>(ramming.size());
        road.bossWiped = !wiped.empty();
        return road;
    }
};

TEST_F(ScenicRoadTest, TheLoopingMapStageFliesItsScenicWavesAndReplays) {
    constexpr int kFrames = 4200;
    const Road first = Fly(23, 1, "ScenicRoad", kFrames);
    EXPECT_TRUE(first.openingOver);
    EXPECT_GE(first.generated, 2) << "the map's placeholders made enemies";
    EXPECT_EQ(first.fieldsOn, 1);
    EXPECT_GT(first.fieldHits, 0) << "a field held an enemy";
    EXPECT_GE(first.bursts, 1) << "an explosive died and burst";
    EXPECT_GE(first.rams, 1);
    EXPECT_TRUE(first.bossWiped) << "the boss's death wiped the bullets";
    EXPECT_GE(first.kills, 8);
    EXPECT_EQ(first.lastWave, 5) << "the boss wave, the fourth";
    EXPECT_TRUE(first.planeAlive);
    const Road again = Fly(23, 1, "ScenicRoad", kFrames);
    EXPECT_EQ(again.hashes, first.hashes);
    EXPECT_EQ(first.hashes.back(), 0xa15fd2f7ed52bed9ull) << std::hex << first.hashes.back();
}

TEST_F(ScenicRoadTest, TheDefendStageHoldsItsBarrierAndReplays) {
    constexpr int kFrames = 2400;
    const Road first = Fly(29, 2, "DefendRoad", kFrames);
    EXPECT_EQ(gm->GetGameModeType(), GameManager::GameModeType::eDefendMode);
    EXPECT_LT(first.barrierLowest, -2.2f) << "divers pushed the barrier down";
    EXPECT_GE(first.kills, 4);
    EXPECT_EQ(first.lastWave, 4) << "both waves cleared";
    EXPECT_TRUE(first.bossWiped);
    EXPECT_TRUE(first.planeAlive);
    const Road again = Fly(29, 2, "DefendRoad", kFrames);
    EXPECT_EQ(again.hashes, first.hashes);
    EXPECT_EQ(first.hashes.back(), 0x0eac41117d95e872ull) << std::hex << first.hashes.back();
}

}  // namespace
