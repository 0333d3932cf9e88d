#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProjectSettings.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "tests/support/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <new>
#include <random>
#include <vector>

namespace engine {
namespace {

// The battle's layers: player 9, enemies 10, player bullets 11, enemy bullets 12.
constexpr const char* kSettings = R"({
  "layers": {"0": "Default", "2": "Ignore Raycast", "9": "Player", "10": "Enemy", "11": "PlayerBullet",
             "12": "EnemyBullet"},
  "physics2D": {"layerCollisions": {"Player": ["Enemy", "EnemyBullet"], "Enemy": ["Player", "PlayerBullet"],
                                    "PlayerBullet": ["Enemy"], "EnemyBullet": ["Player"]}}
})";
constexpr int kPlayer = 9;
constexpr int kEnemy = 10;
constexpr int kPlayerBullet = 11;
constexpr int kEnemyBullet = 12;
constexpr int kBullets = 10000;
constexpr float kHalfWidth = 3.0f;  // the playfield, a little wider than a phone's view
constexpr float kHalfHeight = 5.0f;

struct Bullet {
    Transform* transform;
    Vector2 at;
    Vector2 velocity;  // units per frame
};

// 10,000 bullet-sized trigger circles with kinematic bodies, 100 enemy-sized trigger boxes with bodies and the
// player, on the battle's layers. `playerBullets` of the bullets hit enemies, the rest hit the player.
struct Battle {
    std::vector<Bullet> bullets;
    std::vector<Bullet> ships;  // the enemies and the player

    explicit Battle(int playerBullets) {
        Log::SetConsole(false);
        Runtime::Reset();
        ProjectSettings::LoadFromText(kSettings, "bench settings");
        std::mt19937 rng(7);
        std::mt19937 drift(11);  // apart, so the placements stay those of the first figures
        std::uniform_real_distribution<float> x(-kHalfWidth, kHalfWidth);
        std::uniform_real_distribution<float> y(-kHalfHeight, kHalfHeight);
        std::uniform_real_distribution<float> v(-0.05f, 0.05f);
        for (int i = 0; i < 100; ++i) {
            GameObject* e = GameObject::Create("Enemy");
            e->SetLayer(kEnemy);
            const Vector2 at{x(rng), y(rng)};  // braces: x is drawn first, as before
            e->transform()->SetPosition({at.x, at.y, 0});
            ships.push_back({e->transform(), at, {v(drift) * 0.2f, v(drift) * 0.2f}});
            e->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
            auto* box = e->AddComponent<BoxCollider2D>();
            box->SetSize({0.6f, 0.5f});
            box->SetIsTrigger(true);
        }
        GameObject* player = GameObject::Create("Player");
        player->SetLayer(kPlayer);
        player->transform()->SetPosition({0, -3, 0});
        ships.push_back({player->transform(), {0, -3}, {0.01f, 0}});
        player->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        auto* core = player->AddComponent<CircleCollider2D>();
        core->SetRadius(0.15f);
        core->SetIsTrigger(true);
        for (int i = 0; i < kBullets; ++i) {
            GameObject* b = GameObject::Create("Bullet");
            b->SetLayer(i < playerBullets ? kPlayerBullet : kEnemyBullet);
            b->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
            auto* c = b->AddComponent<CircleCollider2D>();
            c->SetRadius(0.08f);
            c->SetIsTrigger(true);
            const Vector2 at(x(rng), y(rng));
            b->transform()->SetPosition({at.x, at.y, 0});
            bullets.push_back({b->transform(), at, {v(rng), v(rng)}});
        }
    }
    ~Battle() { Runtime::Reset(); }

    // What the bullet system does each frame: every bullet moves, wrapping at the playfield's edges.
    void Move() { Move(bullets); }
    // The enemies and the player drift too.
    void MoveShips() { Move(ships); }

    static void Move(std::vector<Bullet>& movers) {
        for (Bullet& b : movers) {
            b.at += b.velocity;
            if (b.at.x < -kHalfWidth) b.at.x += 2 * kHalfWidth;
            if (b.at.x > kHalfWidth) b.at.x -= 2 * kHalfWidth;
            if (b.at.y < -kHalfHeight) b.at.y += 2 * kHalfHeight;
            if (b.at.y > kHalfHeight) b.at.y -= 2 * kHalfHeight;
            b.transform->SetPosition({b.at.x, b.at.y, 0});
        }
    }
};

// The timed step alone, not inlined: what callgrind counts (`--toggle-collect`) without the warm-up steps.
[[gnu::noinline]] void TimedStep() {
    Physics2D::Simulate();
}

// One physics step after every bullet moved: sync, broadphase, contacts and their events. The moves are not
// timed. Counters: contacts and events of the step, heap allocations per step (0 once warm).
void RunSteps(benchmark::State& state, int playerBullets, bool shipsMove = false) {
    Battle battle(playerBullets);
    if (state.range(0) > 0) Physics2D::SetGridCellSize(static_cast<float>(state.range(0)) / 100.0f);
    for (int i = 0; i < 30; ++i) {  // warm: buffers grown, contacts settled
        battle.Move();
        if (shipsMove) battle.MoveShips();
        Physics2D::Simulate();
    }
    long long allocations = 0;
    long long events = 0;
    long long contacts = 0;
    for (auto _ : state) {
        state.PauseTiming();
        battle.Move();
        if (shipsMove) battle.MoveShips();
        const long long before = testsupport::AllocationCount();
        state.ResumeTiming();
        TimedStep();
        state.PauseTiming();
        allocations += testsupport::AllocationCount() - before;
        events += static_cast<long long>(Physics2D::triggerEvents().size());
        contacts += Physics2D::contactCount();
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["contacts"] = static_cast<double>(contacts) / n;
    state.counters["events"] = static_cast<double>(events) / n;
    state.counters["allocs"] = static_cast<double>(allocations) / n;
}

// 9,000 enemy bullets against the player and 1,000 player bullets against the enemies: a bullet screen.
void BM_StepTenThousandBullets(benchmark::State& state) {
    RunSteps(state, 1000);
}
// The argument is the grid's cell size in hundredths (0: the default).
BENCHMARK(BM_StepTenThousandBullets)->Arg(0)->Arg(25)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);

// Exactly 20 timed steps after the 30 warm ones: for instruction counts under callgrind, which do not depend on
// the machine's load (see the README).
void BM_StepTenThousandBulletsFixed(benchmark::State& state) {
    RunSteps(state, 1000);
}
BENCHMARK(BM_StepTenThousandBulletsFixed)->Arg(0)->Iterations(20)->Unit(benchmark::kMicrosecond);

// The same with the enemies and the player moving as well: their layers' grids are built again every step.
void BM_StepTenThousandBulletsMovingShips(benchmark::State& state) {
    RunSteps(state, 1000, true);
}
BENCHMARK(BM_StepTenThousandBulletsMovingShips)->Arg(0)->Unit(benchmark::kMicrosecond);

// Every bullet a player bullet: all 10,000 against the 100 enemies, thousands of contacts a step.
void BM_StepTenThousandBulletsAllAgainstEnemies(benchmark::State& state) {
    RunSteps(state, kBullets);
}
BENCHMARK(BM_StepTenThousandBulletsAllAgainstEnemies)->Arg(0)->Unit(benchmark::kMicrosecond);

// The placement sync alone (the first part of every step and of the first query after moves).
void BM_SyncTenThousandMovedBullets(benchmark::State& state) {
    Battle battle(1000);
    Physics2D::Simulate();
    for (auto _ : state) {
        state.PauseTiming();
        battle.Move();
        state.ResumeTiming();
        Physics2D::SyncTransforms();
    }
}
BENCHMARK(BM_SyncTenThousandMovedBullets)->Unit(benchmark::kMicrosecond);

// What lasers and area effects ask in a frame after the bullets moved (the first query takes the new
// placements): 10 laser casts (circle casts of radius 0.1 over 10 units) and 10 area checks (overlaps of
// radius 1.5) against the enemies, and 5 bullet wipes (overlaps of radius 1 against the enemy bullets, each
// finding hundreds and keeping the first 20 in id order).
void BM_QueriesAfterTheBulletsMoved(benchmark::State& state) {
    Battle battle(1000);
    Physics2D::Simulate();
    std::array<RaycastHit2D, 20> hits;
    std::array<Ref<Collider2D>, 20> found;
    long long allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        battle.Move();
        const long long before = testsupport::AllocationCount();
        state.ResumeTiming();
        for (int i = 0; i < 10; ++i) {
            const float x = -kHalfWidth + 0.6f * static_cast<float>(i);
            benchmark::DoNotOptimize(
                Physics2D::CircleCastNonAlloc({x, -kHalfHeight}, 0.1f, {0, 1}, hits, 10, 1 << kEnemy));
            benchmark::DoNotOptimize(Physics2D::OverlapCircleNonAlloc({x, 2}, 1.5f, found, 1 << kEnemy));
            if (i % 2 == 0)
                benchmark::DoNotOptimize(Physics2D::OverlapCircleNonAlloc({x, -2}, 1.0f, found, 1 << kEnemyBullet));
        }
        state.PauseTiming();
        allocations += testsupport::AllocationCount() - before;
        state.ResumeTiming();
    }
    state.counters["allocs"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_QueriesAfterTheBulletsMoved)->Unit(benchmark::kMicrosecond);

// What 40 turning emitters ask in a frame after the bullets moved: each turns its own node (a transform without a
// collider), then looks for the player within 10 units (the change count of the player's layer, then the search).
void BM_FacingSearchesAfterTheBulletsMoved(benchmark::State& state) {
    Battle battle(1000);
    Physics2D::Simulate();
    std::vector<Transform*> facings;
    for (int i = 0; i < 40; ++i) facings.push_back(GameObject::Create("Facing")->transform());
    std::array<Ref<Collider2D>, 20> found;
    float turn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        battle.Move();
        state.ResumeTiming();
        for (Transform* f : facings) {
            turn += 1;
            f->SetRotation(Quaternion::Euler(0, 0, turn));
            benchmark::DoNotOptimize(Physics2D::LayerChangeCount(1 << kPlayer));
            benchmark::DoNotOptimize(Physics2D::OverlapCircleNonAlloc({0, 2}, 10, found, 1 << kPlayer));
        }
    }
}
BENCHMARK(BM_FacingSearchesAfterTheBulletsMoved)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
