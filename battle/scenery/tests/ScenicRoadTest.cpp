// Seeded roads through the packaged scenery: stage 2 over its looping map (an opening cut scene, enemies made
// by the map's placeholders, a promote field, explosives, a rammer and a link trap in its first four waves; then
// all twenty to the stage's end, both bosses included) and stage 3 behind the defend barrier, each steered by an
// input script of res/InputScripts/. Two runs replay frame for frame.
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
#include "controller/links/ILoopMapSystem.h"
#include "model/GameRunningData.h"
#include "model/records/StageData.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "tests/support/AIMachineFold.h"
#include "tests/support/BattleStateHash.h"
#include "tests/support/ControllerFakes.h"
#include "tests/support/ControllerTest.h"
#include "tests/support/PackagedSceneNode.h"
#include "tests/support/SceneryFold.h"
#include "tests/support/ScriptedBattle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using game::GameManager;

// The later steps of a battle left neutral, but for the two the scenery needs: the
// stage's looping map from its table (second container, table 12 column 3) and the opening cut scene, whose
// end resumes the plane's weapons.
class ScenicHooks : public testsupport::NeutralBattleHooks {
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
    bool wiped = false;  // a bullet wipe ran (a boss's death or a skill's arrival)
    int bossKills = 0;   // among the kills
    float barrierLowest = 1e9f;
    bool planeAlive = true;
    bool stageEnded = false;  // the stage-complete routine ran
};

// A player who keeps under the lowest enemy above the plane, at a finger's speed, and never loses health: the
// whole stage is flown to its end without a script for every wave.
void SteerAndShield(game::Player& player) {
    player.SetHp(player.mMaxHp());
    engine::Transform* t = player.transform();
    const engine::Vector3 at = t->position();
    const game::Enemy* aim = nullptr;
    for (const game::Enemy* e : engine::Object::FindObjectsOfType<game::Enemy>()) {
        const float y = e->transform()->position().y;
        if (e->gameObject()->activeInHierarchy() && y > at.y && y < 6 && (!aim || y < aim->transform()->position().y))
            aim = e;
    }
    if (!aim) return;
    const float dx = std::clamp(aim->transform()->position().x - at.x, -0.12f, 0.12f);
    t->SetPosition(engine::Vector3{at.x + dx, at.y, at.z});
}

class ScenicRoadTest : public testsupport::ControllerTest {
protected:
    // From frame `steerFrom` on (the script over), SteerAndShield flies, and the road stops at the stage's end.
    Road Fly(std::uint32_t seed, int stageIndex, const std::string& scriptName, int frames, int steerFrom = -1) {
        engine::Runtime::Reset();
        ControllerTest::SetUp();
        gm->SetBattleHooks(std::make_unique<ScenicHooks>());
        game::Player* player = testsupport::StartScriptedBattle(*gm, seed, stageIndex, scriptName);

        Road road;
        auto kills = std::make_shared<int>(0);
        auto bursts = std::make_shared<int>(0);
        auto bossKills = std::make_shared<int>(0);
        std::set<int> heard, madeBy, ramming, wiped;
        std::vector<engine::Subscription> deaths;
        for (int f = 0; f < frames && !(steerFrom >= 0 && road.stageEnded); ++f) {
            if (player && steerFrom >= 0 && f >= steerFrom) SteerAndShield(*player);
            RunFrames(1);
            road.hashes.push_back(
                testsupport::BattleStateHash::Of<testsupport::AIMachineFold, testsupport::SceneryFold>());
            road.openingOver = road.openingOver || gm->mTLOverTag;
            // Heard after the enemy's own explosive, which bursts at the same death.
            for (game::Enemy* e : engine::Object::FindObjectsOfType<game::Enemy>())
                if (heard.insert(e->GetInstanceID()).second) {
                    const engine::Ref<game::ExplosionBuff> charge(e->GetComponentInChildren<game::ExplosionBuff>(true));
                    deaths.push_back(e->OnDead.Subscribe(
                        [kills, bursts, bossKills, e, charge, boss = e->mIsBoss()](engine::GameObject*) {
                            if (charge && charge->HasBurst()) ++*bursts;
                            if (e->mHp() >= 1) return;
                            ++*kills;
                            if (boss) ++*bossKills;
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
            road.stageEnded = gm->FightStatus == GameManager::PlayerFightStatus::eFightEnd;
        }
        road.lastWave = gm->mCurrentWave_;
        road.kills = *kills;
        road.generated = static_cast<int>(madeBy.size());
        road.bursts = *bursts;
        road.rams = static_cast<int>(ramming.size());
        road.wiped = !wiped.empty();
        road.bossKills = *bossKills;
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
    EXPECT_GE(first.kills, 8);
    EXPECT_EQ(first.lastWave, 5) << "the fourth wave";
    EXPECT_TRUE(first.planeAlive);
    const Road again = Fly(23, 1, "ScenicRoad", kFrames);
    EXPECT_EQ(again.hashes, first.hashes);
    EXPECT_EQ(first.hashes.back(), 0xfe6d71fc5ac3671bull) << std::hex << first.hashes.back();
}

// The second stage counts twenty waves whatever its table row says: it ends only once all twenty are flown.
TEST_F(ScenicRoadTest, TheLoopingMapStageFliesAllItsWavesToItsEnd) {
    constexpr int kScriptFrames = 4200;
    const Road road = Fly(23, 1, "ScenicRoad", 60 * 60 * 10, kScriptFrames);
    EXPECT_TRUE(road.stageEnded) << "stuck in wave " << road.lastWave - 1;
    EXPECT_EQ(road.lastWave, 22) << "twenty waves, then the stage's end";
    EXPECT_EQ(road.bossKills, 2) << "the bosses of waves 10 and 20";
    EXPECT_EQ(road.hashes.back(), 0x777d446aa1c11a24ull) << std::hex << road.hashes.back();
}

TEST_F(ScenicRoadTest, TheDefendStageHoldsItsBarrierAndReplays) {
    constexpr int kFrames = 2400;
    const Road first = Fly(29, 2, "DefendRoad", kFrames);
    EXPECT_EQ(gm->GetGameModeType(), GameManager::GameModeType::eDefendMode);
    EXPECT_LT(first.barrierLowest, -2.2f) << "divers pushed the barrier down";
    EXPECT_GE(first.kills, 4);
    EXPECT_EQ(first.lastWave, 4) << "the first wave cleared and the angel's passed: the third one's";
    EXPECT_TRUE(first.wiped);
    EXPECT_TRUE(first.planeAlive);
    const Road again = Fly(29, 2, "DefendRoad", kFrames);
    EXPECT_EQ(again.hashes, first.hashes);
    EXPECT_EQ(first.hashes.back(), 0x4e0f27147a081779ull) << std::hex << first.hashes.back();
}

}  // namespace
