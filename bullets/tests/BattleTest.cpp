/*
 * Plays a whole seeded battle between two armed bodies and boils the outcome down to one hash and
 * a few flags. Each run rebuilds the world, arms both sides from packaged groups, advances 20 s,
 * then feeds the recorded hits and the remaining bullets into the hash in a fixed order. The test
 * compares runs with the same seed, steps bullets in both modes, and holds the result against a
 * stored value.
 */
#include "bullets/tests/BulletsFixture.h"
#include "platform/engine/Resources.h"

#include <cstdint>
#include <cstring>
#include <map>
#include <utility>

namespace bullets_test {
namespace {

// FNV-1a over the exact bits of what a battle leaves behind.
struct StateHash {
    std::uint64_t h = 1469598103934665603ull;
    void Add(const void* p, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        // Each byte is mixed in before the multiplication, which wraps at 64 bits, so order
        // counts: the same values added in another sequence give another hash.
        for (std::size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    }
    // Takes the raw bits, so even 0.0 and -0.0, which compare equal, give different hashes.
    void Add(float v) { Add(&v, sizeof v); }
    void Add(int v) { Add(&v, sizeof v); }
    void Add(const engine::Vector3& v) {
        Add(v.x);
        Add(v.y);
        Add(v.z);
    }
};

// The last two flags start true and are cleared by a counterexample or a mismatch; rampSeen starts
// false and needs one example.
struct BattleResult {
    std::uint64_t hash = 0;
    std::size_t enemyHits = 0;
    std::size_t playerHits = 0;
    bool rampSeen = false;
    bool hitOnce = true;
    bool poolsMatch = true;
};

class BattleTest : public BulletsTest {
protected:
    // The asset has to be assigned before the emitters are created from it, and the attack value
    // is set on the finished group.
    static game::BulletEmitterGroup* Arm(engine::Transform* body, const char* group, float attack, float yOffset) {
        engine::GameObject* weapon = Make("Weapon", body);
        weapon->transform()->SetLocalPosition({0, yOffset, 0});
        auto* g = weapon->AddComponent<game::BulletEmitterGroup>();
        g->mBulletEmitterGroupAsset_ = engine::Resources::Load<game::BulletEmitterGroupAsset>(group);
        g->CreateBulletEmitterFromBulletEmitterGroupAsset();
        g->SetAttackValue(attack);
        return g;
    }

    // A packaged enemy group against a player whose group fires back, for 20 s at 1/60 s frames.
    BattleResult Run(game::BulletSystem::StepMode mode) {
        // SetUp runs once per test but this runs three times in one, so play mode, seed and step
        // mode are set anew after every reset.
        engine::Runtime::Reset();
        engine::Application::SetIsPlaying(true);
        engine::Random::InitState(7);
        game::BulletSystem::Instance().SetStepMode(mode);
        engine::Object::Instantiate(engine::Resources::Load<engine::GameObject>("Bullets/Templates/ScreenEdges"));

        auto* enemy = Body({0, 3, 0}, 10, {1.2f, 0.8f});
        // Far more health than attacks of 5 and 10 are meant to use up, so both sides can keep
        // fighting for the full time.
        enemy->SetHp(1000000);
        Arm(enemy->transform(), "Bullets/Groups/EnemyFanGroup", 5, -0.5f);
        auto* player = Body({0, -3.5f, 0}, 9, {0.4f, 0.4f});
        player->SetHp(1000000);
        game::BulletEmitterGroup* gun = Arm(player->transform(), "Bullets/Groups/PlayerMainGroup", 10, 0.4f);
        gun->SetCumulativeReduceHurtPercentValue(0.5f);

        RunSeconds(20);

        BattleResult r;
        r.enemyHits = enemy->hits.size();
        r.playerHits = player->hits.size();
        StateHash h;
        std::map<std::pair<int, int>, int> perAttackerFrame;
        for (const auto* target : {static_cast<testsupport::FakeBattleObject*>(enemy),
                                   static_cast<testsupport::FakeBattleObject*>(player)}) {
            for (const auto& hit : target->hits) {
                h.Add(hit.frame);
                h.Add(hit.attack);
                h.Add(hit.rampPercent);
                if (hit.rampPercent > 0) r.rampSeen = true;
                // Counts hits by attacker and frame for both targets together. A second hit by the
                // same attacker in one frame brings the count to 2 and clears the flag.
                if (++perAttackerFrame[{hit.attacker.InstanceID(), hit.frame}] > 1) r.hitOnce = false;
            }
        }
        int active = 0;
        for (game::NormalBullet* b : Live()) {
            h.Add(b->transform()->position());
            h.Add(b->GetNormal());
        }
        // Counts active bullet objects in the scene, inactive ones being found but adding 0, to
        // compare with the number the bullet system believes to be live.
        for (auto* b : engine::Object::FindObjectsOfType<game::NormalBullet>(true))
            active += b->gameObject()->activeSelf();
        r.poolsMatch = active == game::BulletSystem::Instance().LiveCount();
        h.Add(game::BulletSystem::Instance().LiveCount());
        r.hash = h.h;
        return r;
    }
};

TEST_F(BattleTest, BothSidesHitAndASeededBattleRepeatsWhicheverWayBulletsStep) {
    const BattleResult first = Run(game::BulletSystem::StepMode::System);
    EXPECT_GT(first.enemyHits, 100u);
    EXPECT_GT(first.playerHits, 0u);
    EXPECT_TRUE(first.rampSeen);
    EXPECT_TRUE(first.hitOnce);
    EXPECT_TRUE(first.poolsMatch);
    EXPECT_EQ(Run(game::BulletSystem::StepMode::System).hash, first.hash);
    EXPECT_EQ(Run(game::BulletSystem::StepMode::PerBehaviour).hash, first.hash);
    // The stored value covers exact float bits, so any change in movement, random draws or hit
    // order alters it. The actual hash is printed in hex to compare with the constant.
    EXPECT_EQ(first.hash, 0xb5619ce6e8f8008full) << std::hex << first.hash;
}

}  // namespace
}  // namespace bullets_test
