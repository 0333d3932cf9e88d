// A seeded battle on the main road: the fighter, steered by an input script, shoots two targets down; a fixed
// enemy emitter kills it, its one rebirth brings it back, and it dies again. The run replays exactly.
#include "battle/BattleObject.h"
#include "battle/player/Player.h"
#include "battle/player/tests/PlayerFixture.h"
#include "bullets/BeAttackTrigger.h"
#include "bullets/BulletEmitterGroup.h"
#include "platform/engine/InputScript.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "tests/support/ArmedGroup.h"
#include "tests/support/BattleStateHash.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace playertest {
namespace {

// A body that only takes hits and dies, as the enemies do at the end of their frame.
class RoadTarget : public game::BattleObject {
public:
    void DoWhenDeadLogic() override { gameObject()->SetActive(false); }

protected:
    void Update() override {
        DoBufLogic(static_cast<float>(engine::Time::deltaTime()));
        DoCheckHpLogic();
    }
};

// The finger goes down under the plane, sweeps under the left target, then the right one, and stays down.
constexpr const char* kScript = R"(
frame 5 touch 0 began 540 500
frame 20 touch 0 moved 400 520
frame 90 touch 0 moved 680 520
frame 200 touch 0 moved 540 480
frame 1500 end
)";

constexpr int kFrames = 1500;

struct Road {
    std::vector<std::uint64_t> hashes;
    int targetsDeadAt = -1;
    int firstDeathAt = -1;
    int rebornHp = 0;
    int secondDeathAt = -1;
};

class PlayerMainRoad : public PlayerFixture {
protected:
    static engine::GameObject* Relay(engine::Transform* body, game::AttackerAndAttackable* target, int layer,
                                     engine::Vector2 size) {
        engine::GameObject* hit = Make("Hit", body);
        hit->SetLayer(layer);
        auto* box = hit->AddComponent<engine::BoxCollider2D>();
        box->SetSize(size);
        box->SetIsTrigger(true);
        hit->AddComponent<engine::Rigidbody2D>()->SetIsKinematic(true);
        hit->AddComponent<game::BeAttackTrigger>()->mTaget_ = target;
        return hit;
    }
    Road Run(int seed, int frames) {
        engine::Runtime::Reset();
        EXPECT_TRUE(engine::SceneManager::LoadSceneNow("Scene_Game"));
        // This run flies a plane of its own, with the fixture's camera, steering surface and playfield: the scene's
        // packaged ones go.
        for (const char* name : {"PlayerPlane", "Main Camera", "SteeringSurface", "Bounds"})
            if (engine::GameObject* packaged = engine::GameObject::Find(name))
                engine::Object::DestroyImmediate(packaged);
        PlayerFixture::SetUp();  // controller, camera, steering surface, playfield and plane, in the battle scene
        engine::Random::InitState(seed);
        engine::Object::Instantiate(engine::Resources::Load<engine::GameObject>("Bullets/Templates/ScreenEdges"));
        EXPECT_TRUE(engine::InputScript::Parse(kScript));

        player->transform()->SetPosition({0, -3.5f, 0});
        player->mDestPos_ = player->mDestPosBak_ = player->transform()->position();
        player->mMoveSpeed_ = 30;
        player->SetmMaxHp(300);
        player->SetmHp(300);
        player->mColliderCom_ =
            Relay(player->transform(), player, 9, {0.3f, 0.3f})->GetComponent<engine::BoxCollider2D>();
        testsupport::ArmWithGroup(player->transform(), "Bullets/Groups/PlayerMainGroup", 20, 0.4f);
        gm->mPlayerRemainingRebornTime_ = 1;

        std::vector<RoadTarget*> targets;
        for (const float x : {-0.8f, 0.8f}) {
            engine::GameObject* go = Make("Target");
            go->transform()->SetPosition({x, 2.5f, 0});
            auto* t = go->AddComponent<RoadTarget>();
            t->SetmMaxHp(400);
            t->SetmHp(400);
            Relay(go->transform(), t, 10, {0.8f, 0.8f});
            targets.push_back(t);
        }
        engine::GameObject* turret = Make("Turret");
        turret->transform()->SetPosition({0, 4.5f, 0});
        testsupport::ArmWithGroup(turret->transform(), "Bullets/Groups/EnemyFanGroup", 60);

        Road road;
        bool wasDead = false;
        for (int f = 0; f < frames; ++f) {
            RunFrames(1);
            road.hashes.push_back(testsupport::BattleStateHash::Of());
            if (road.targetsDeadAt < 0 && targets[0]->IsDead() && targets[1]->IsDead()) road.targetsDeadAt = f;
            // The first death is revived inside its own frame: the spent rebirth shows it.
            if (road.firstDeathAt < 0 && gm->mPlayerRemainingRebornTime_ == 0) {
                road.firstDeathAt = f;
                road.rebornHp = player->mHp();
            }
            const bool dead = player->mHp() < 1;
            if (dead && !wasDead) road.secondDeathAt = f;
            wasDead = dead;
        }
        return road;
    }
};

TEST_F(PlayerMainRoad, ASeededRunKillsTheTargetsDiesRevivesDiesAgainAndReplays) {
    const Road first = Run(11, kFrames);
    EXPECT_GE(first.targetsDeadAt, 0) << "the plane's bullets kill both targets";
    EXPECT_GE(first.firstDeathAt, 0) << "the turret kills the plane";
    EXPECT_EQ(first.rebornHp, 300) << "the rebirth revives it at once";
    EXPECT_GT(first.secondDeathAt, first.firstDeathAt + 300) << "five seconds of shield first";
    EXPECT_FALSE(player->gameObject()->activeSelf());

    const Road again = Run(11, kFrames);
    EXPECT_EQ(again.hashes, first.hashes);
    const Road other = Run(12, kFrames);
    EXPECT_NE(other.hashes[600], first.hashes[600]);
    EXPECT_EQ(first.hashes[600], 0x5eab8c231637a681ull) << std::hex << first.hashes[600];
}

}  // namespace
}  // namespace playertest
