// A seeded battle of the fighter with everything that flies beside it: both wingmen, three phantom copies, a
// three-element field-laser ring, two elements of rotating attackers, the rebound shield, the wipe body and a
// strengthen zone; kills leave orbs and coins that are collected; the plane switches in the middle. Then a
// world-boss run of three planes that ends when the last one is shot down. The run replays frame for frame.
#include "battle/pickups/DropExp.h"
#include "battle/pickups/DroppedItem.h"
#include "battle/player/FieldLaser.h"
#include "battle/player/Plantom.h"
#include "battle/player/PlayerInWorldBoss.h"
#include "battle/player/RotateAttacker.h"
#include "battle/player/WingmanBase.h"
#include "battle/tests/CompanionsFixture.h"
#include "platform/engine/InputScript.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/physics/BoxCollider.h"
#include "tests/support/ArmedGroup.h"
#include "tests/support/BattleStateHash.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace game::playertest {
namespace {

using S = StageSkillType;

// What flies beside the bodies: copies, wingmen, attackers, lasers and pickups, by creation order.
struct CompanionsFold {
    // Folds the number of T objects before their positions, so an object that leaves one type's
    // list and another that joins the next type's list still change the hash.
    template <class T>
    static void Add(testsupport::BattleStateHash& h) {
        std::vector<T*> all = engine::Object::FindObjectsOfType<T>();
        // Sorting by instance ID frees the hash from the order in which the search returns the
        // objects.
        std::sort(all.begin(), all.end(),
                  [](const T* a, const T* b) { return a->GetInstanceID() < b->GetInstanceID(); });
        h.Add(static_cast<std::uint64_t>(all.size()));
        for (const T* t : all) {
            const engine::Vector3 p = t->transform()->position();
            h.Add(p.x);
            h.Add(p.y);
            h.Add(p.z);
        }
    }
    // The order of these calls is part of the hash. Adding, removing or moving a type changes
    // every recorded value, the constant pinned at the end of the test included.
    static void Fold(testsupport::BattleStateHash& h) {
        Add<Plantom>(h);
        Add<WingmanBase>(h);
        Add<RotateAttacker>(h);
        Add<FieldLaser>(h);
        Add<DropExp>(h);
        Add<DroppedItem>(h);
    }
};

// The finger sweeps the plane under the targets and back.
constexpr const char* kScript = R"(
frame 5 touch 0 began 540 700
frame 60 touch 0 moved 380 720
frame 200 touch 0 moved 700 720
frame 400 touch 0 moved 540 700
frame 600 touch 0 moved 420 760
frame 800 touch 0 moved 660 760
frame 1200 end
)";
// Equal to the script's end frame. Run spends one frame before its loop and 1199 inside it, 1200
// in all.
constexpr int kRoadFrames = 1200;

struct Road {
    // One hash per pass of either loop. Index 0 is frame 1 of the road, so index 900 is frame 901,
    // and the world-boss hashes start at index 1199.
    std::vector<std::uint64_t> hashes;
    int kills = 0;
    int orbsCollected = 0;
    int coinsBooked = 0;
    bool bothWingmen = false;
    std::size_t copies = 0;
    std::size_t rotating = 0;
    std::size_t ring = 0;
    bool switched = false;
    // Stays -1 while the world-boss run has not ended, which is also what keeps that loop going.
    int worldBossEndFrame = -1;
};

class CompanionsMainRoad : public CompanionsFixture {
protected:
    // Targets in two rows; each kill leaves one orb and three coins.
    void PlaceTargets(Road& road) {
        // x runs from -1.5 to 1.5 in steps of 0.6, and y alternates between 2.2 and 2.7.
        for (int i = 0; i < 6; ++i) {
            const float x = -1.5f + 0.6f * static_cast<float>(i);
            Foe* t = MakeFoe({x, 2.2f + 0.5f * static_cast<float>(i % 2), 0}, 600);
            // The callback holds road by reference, so the subscriptions must not outlive Run's
            // local variable. They are kept in deaths_ and dropped there before Run returns.
            deaths_.push_back(t->OnDead.Subscribe([this, t, &road](engine::GameObject*) {
                ++road.kills;
                gm->DropExp(t->transform(), false);
                gm->StartCoroutine(gm->DoDropGoldLogic(2, t->transform()->position(), 3, 0, 0));
            }));
        }
    }

    // The first grant of a kind holds it at level 1, and a later one raises the held skill before
    // executing it again. Three grants of the ghost skill are thus one Hold and two LevelUp calls.
    void Grant(S kind) {
        if (const auto held = model->GetGettedStageSkillByType(kind)) {
            held->LevelUp();
            held->Execute();
        } else {
            Hold(kind, 1)->Execute();
        }
    }

    // Plays the whole battle from an empty runtime. The test framework has already called SetUp
    // once, but Reset discards that world, so SetUp must be called again by hand for every run.
    Road Run(int seed) {
        engine::Runtime::Reset();
        SetUp();
        // Seeded after SetUp, so random draws made while the fixture is built do not shift the
        // sequence the battle sees.
        engine::Random::InitState(seed);
        engine::GameObject* surface = Make("SteeringSurface");
        surface->SetLayer(8);
        surface->AddComponent<engine::BoxCollider>()->SetSize({40, 40, 0.01f});
        gm->RegisterGameObject("BattleCoin", Make("BattleCoin"));
        gm->mGetDropExpTeachTag_ = true;
        engine::Object::Instantiate(engine::Resources::Load<engine::GameObject>("Bullets/Templates/ScreenEdges"));
        EXPECT_TRUE(engine::InputScript::Parse(kScript));
        EquipDefaultWeapon();
        EquipWingman(EquipGoodPos::eLeftWingman, 0);   // firing
        EquipWingman(EquipGoodPos::eRightWingman, 1);  // ramming
        PlayStage(GameManager::ActivityType::eNormal);

        Road road;
        engine::GameObject* go = engine::GameObject::Create("PlayerPlane");
        go->SetLayer(9);
        go->transform()->SetPosition({0, -3, 0});
        player = go->AddComponent<Player>();
        // The offsets are in place before the plane's first frame; the hit points and the emitter
        // state are set after it.
        AuthorWingmen(*player);
        player->mMoveSpeed_ = 30;
        RunFrames(1);
        // Enough hit points for the plane to take the turret's fire through the whole road.
        player->SetmMaxHp(100000);
        player->SetmHp(100000);
        player->SetEmitterPause(false);
        PlaceTargets(road);
        engine::GameObject* turret = Make("Turret");
        turret->transform()->SetPosition({0, 4.5f, 0});
        testsupport::ArmWithGroup(turret->transform(), "Bullets/Groups/EnemyFanGroup", 30);

        // Starts at 1 because one frame has already run. Skills are granted before the frame is
        // stepped, so each one is live in the frame of its number.
        for (int f = 1; f < kRoadFrames; ++f) {
            switch (f) {
                case 10:
                    for (int i = 0; i < 3; ++i) Grant(S::eCreateGhost);
                    break;
                case 20:
                    for (const S k : {S::eAddFieldFire, S::eAddFieldIce, S::eAddFieldElectric}) Grant(k);
                    break;
                case 30:
                    for (const S k : {S::eAddRotateAttackerFire, S::eAddRotateAttackerIce}) Grant(k);
                    break;
                case 40:
                    Grant(S::ePlayerReboundBullet);
                    break;
                case 50:
                    Grant(S::ePlayerWipeBullet);
                    break;
                case 60:
                    Grant(S::eStrengthenZone_Atk);
                    break;
                case 600:
                    // The switch comes 500 frames after the companions are counted, so those
                    // counts belong to the first plane.
                    player->ChangePlaneData(*model->GetAllPlaneDataDic().at(1));
                    road.switched = true;
                    break;
                case 700:
                    // A second set of six gives the new plane targets as well, with its own
                    // subscriptions added to deaths_.
                    PlaceTargets(road);
                    break;
                default:
                    break;
            }
            // Read after the switch and just before the step, so only experience gained during the
            // frame is counted. The sum equals a number of orbs when an orb is worth one point, as
            // the final comparison with the kills expects.
            const int expBefore = model->mExpInBattle_();
            RunFrames(1);
            road.orbsCollected += model->mExpInBattle_() - expBefore;
            road.hashes.push_back(testsupport::BattleStateHash::Of<CompanionsFold>());
            // Sampled once, forty frames after the last grant.
            if (f == 100) {
                // The two sides are checked through different members because the left wingman
                // fires through an emitter group while the right one rams.
                road.bothWingmen = player->mLeftWingmanEmitterGroup_ && player->mRightWingmanBase_;
                road.copies = engine::Object::FindObjectsOfType<Plantom>().size();
                road.rotating = engine::Object::FindObjectsOfType<RotateAttacker>().size();
                road.ring = player->mFieldLaserDatasSaver_.size();
            }
        }
        // Read before the world-boss stage starts, so the figure covers the road alone.
        road.coinsBooked = model->GetPlayerGoldInBattleScene();
        deaths_.clear();
        FlyWorldBoss(road);
        return road;
    }

    // Three owned planes beside a fresh carrier; a heavy hit on one of them every second.
    void FlyWorldBoss(Road& road) {
        // Destroyed at once rather than at the end of the frame, so the old plane does not share a
        // frame with the new carrier.
        engine::Object::DestroyImmediate(player->gameObject());
        OwnPlanes(3);
        PlayStage(GameManager::ActivityType::eWorldBoss);
        engine::GameObject* go = engine::GameObject::Create("WorldBossCarrier");
        go->SetLayer(9);
        player = go->AddComponent<Player>();
        // Places the planes at x = -0.6, 0 and 0.6 before the carrier's first frame.
        for (int i = 0; i < 3; ++i) player->_ExPlanePosList.emplace_back(-0.6f + 0.6f * static_cast<float>(i), 0, 0);
        auto* hitter = Make("Hitter")->AddComponent<AttackerAndAttackable>();
        hitter->SetAttackValue(1000000);
        // Stops at the end state or after 900 frames, so a run that never ends leaves -1 instead
        // of hanging the test.
        for (int f = 0; f < 900 && road.worldBossEndFrame < 0; ++f) {
            RunFrames(1);
            road.hashes.push_back(testsupport::BattleStateHash::Of<CompanionsFold>());
            // The state is read before this pass deals its hit, so the last plane's fall is
            // noticed in the next pass at the earliest. An end at f = 200 is recorded as 1400.
            if (gm->GetGameState() == GameManager::GameState::eEndPlay) road.worldBossEndFrame = kRoadFrames + f;
            // The first plane still flying takes the heavy hit (its protect time paces them).
            for (int i = 0; i < 3; ++i) {
                engine::Transform* t = player->transform()->Find("ExPlane_" + std::to_string(i));
                auto* plane = t ? t->gameObject()->GetComponent<PlayerInWorldBoss>() : nullptr;
                // A plane that is missing or already inactive is passed over, which moves the hits
                // on to the next one. The break below limits them to one plane per frame.
                if (!plane || !plane->gameObject()->activeSelf()) continue;
                plane->DoBeAttackLogic(hitter);
                break;
            }
        }
    }

    std::vector<engine::Subscription> deaths_;
};

TEST_F(CompanionsMainRoad, TheFighterFliesWithItsCompanionsCollectsItsPickupsAndReplays) {
    const Road first = Run(21);
    EXPECT_TRUE(first.bothWingmen);
    EXPECT_EQ(first.copies, 3u);
    EXPECT_EQ(first.rotating, 4u);
    EXPECT_EQ(first.ring, 3u);
    EXPECT_TRUE(first.switched);
    EXPECT_GE(first.kills, 6) << "the companions shoot the targets down";
    EXPECT_EQ(first.orbsCollected, first.kills) << "every orb reached the plane";
    EXPECT_GT(first.coinsBooked, 0) << "and the coins the counter";
    EXPECT_GT(first.worldBossEndFrame, 0) << "the world-boss run ends with its last plane";

    const Road again = Run(21);
    // Compares every frame of both stages and the number of frames, so a world-boss run of another
    // length fails too.
    EXPECT_EQ(again.hashes, first.hashes);
    const Road other = Run(22);
    // Frame 901 lies after all grants, the plane switch and the second set of targets, so the seed
    // has had time to show.
    EXPECT_NE(other.hashes[900], first.hashes[900]);
    // Pins the state across builds, where the comparison above only covers two runs of one
    // process. The message prints the value found in hexadecimal.
    EXPECT_EQ(first.hashes[900], 0xfdaf81e31d10adb1ull) << std::hex << first.hashes[900];
}

}  // namespace
}  // namespace game::playertest
