/*
 * Plays the same short battle several times and compares a hash of the battle state after every
 * frame. Body builds a fighter with a hull that takes hits and a weapon that fires a loaded bullet
 * pattern; Run resets the runtime, seeds the random stream, places two such fighters and steps the
 * frames. The test then compares whole hash lists, so the first frame that differs is named.
 */
#include "battle/BattleObject.h"
#include "bullets/BeAttackTrigger.h"
#include "bullets/BulletEmitterGroup.h"
#include "bullets/BulletEmitterGroupAsset.h"
#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "tests/support/BattleStateHash.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace battletest {
namespace {

// Two armed bodies trade packaged bullet patterns for 10 s; every hit goes through the damage rule (with its
// random addend), so the bodies' hit points follow the random stream.
class SeededBattleTest : public testsupport::EngineTest {
protected:
    static game::BattleObject* Body(engine::Vector3 at, int layer, int hp, const char* group, float attack) {
        engine::GameObject* g = Make("Body");
        g->transform()->SetPosition(at);
        auto* body = g->AddComponent<game::BattleObject>();
        body->SetMaxHp(hp);
        body->SetHp(hp);
        engine::GameObject* hull = Make("Hull", g->transform());
        hull->SetLayer(layer);
        // The trigger sits on the child hull, so it needs this link to pass a hit on to the body
        // that owns the hit points.
        hull->AddComponent<game::BeAttackTrigger>()->mTaget_ = body;
        auto* box = hull->AddComponent<engine::BoxCollider2D>();
        box->SetSize({1, 1});
        box->SetIsTrigger(true);
        engine::GameObject* weapon = Make("Weapon", g->transform());
        auto* guns = weapon->AddComponent<game::BulletEmitterGroup>();
        guns->mBulletEmitterGroupAsset_ = engine::Resources::Load<game::BulletEmitterGroupAsset>(group);
        guns->CreateBulletEmitterFromBulletEmitterGroupAsset();
        guns->SetAttackValue(attack);
        return body;
    }

    // The state hash after every frame of a battle seeded with `seed`.
    static std::vector<std::uint64_t> Run(int seed, int* hpLost = nullptr) {
        engine::Runtime::Reset();
        engine::Application::SetIsPlaying(true);
        // Seeding comes before any object is made, so draws made during creation also belong to
        // the seeded stream.
        engine::Random::InitState(seed);
        engine::Object::Instantiate(engine::Resources::Load<engine::GameObject>("Bullets/Templates/ScreenEdges"));
        std::vector<game::BattleObject*> bodies = {
            Body({0, 3, 0}, 10, 3000, "Bullets/Groups/EnemyFanGroup", 5),
            Body({0, -3.5f, 0}, 9, 2000, "Bullets/Groups/PlayerMainGroup", 10),
        };
        std::vector<std::uint64_t> hashes;
        for (int frame = 0; frame < 600; ++frame) {
            RunFrames(1);
            // Hit points are settled before the hash is taken, so each hash includes that frame's
            // outcome.
            for (game::BattleObject* b : bodies) b->DoCheckHpLogic();
            hashes.push_back(testsupport::BattleStateHash::Of());
        }
        // The loss is added to what the caller passes in, so the caller must start it at zero.
        if (hpLost)
            for (game::BattleObject* b : bodies) *hpLost += b->GetMaxHp() - b->GetHp();
        return hashes;
    }
};

TEST_F(SeededBattleTest, TheSameSeedGivesTheSameBattleEveryFrame) {
    int lost = 0;
    const auto first = Run(11, &lost);
    EXPECT_GT(lost, 0) << "the bullets hit";
    const auto again = Run(11);
    ASSERT_EQ(first.size(), again.size());
    for (std::size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], again[i]) << "frame " << i + 1;
    EXPECT_NE(Run(12).back(), first.back());
    // A fixed value also catches a change that alters both runs alike, which the comparison above
    // would let through.
    EXPECT_EQ(first.back(), 6977167914655515692ull) << std::hex << first.back();
}

}  // namespace
}  // namespace battletest
