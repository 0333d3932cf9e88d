#include "bullets/BulletEmitter.h"
#include "bullets/BulletEmitterAsset.h"
#include "bullets/BulletSystem.h"
#include "bullets/NormalBullet.h"
#include "bullets/NormalBulletAsset.h"
#include "framework/pool/PoolManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "tests/support/FakeEnemy.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <new>
#include <random>
#include <vector>

// Every allocation of the process, so a frame can be shown to make none. (GCC takes the free() of a replaced
// operator delete, once inlined into a delete expression, for a mismatch.)
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
namespace {
std::atomic<long long> g_allocations{0};
}  // namespace

void* operator new(std::size_t n) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    ::operator delete(p);
}

namespace {

constexpr double kFrame = 1.0 / 60.0;

engine::GameObject* BulletTemplate(const char* name, int layer) {
    engine::GameObject* g = engine::GameObject::CreateInScene(name, nullptr);
    g->SetLayer(layer);
    auto* c = g->AddComponent<engine::CircleCollider2D>();
    c->SetRadius(0.08f);
    c->SetIsTrigger(true);
    g->AddComponent<engine::Rigidbody2D>()->SetIsKinematic(true);
    g->AddComponent<engine::SpriteRenderer>();
    g->AddComponent<game::NormalBullet>();
    g->SetActive(false);
    return g;
}

game::BulletEmitterAsset* Pattern(engine::GameObject* prototype, int layer, int fan, float range, float aim,
                                  float waveGap, float speed, float life) {
    auto kind = std::make_shared<game::NormalBulletAsset>();
    kind->mPrototypeObject_ = prototype;
    kind->mVaildCollideTime_ = 1;
    kind->mStartSpeed_ = kind->mEndSpeed_ = speed;
    kind->mLiveTime_ = life;
    kind->mScale_ = engine::Vector3(1, 1, 1);
    auto* a = engine::DataAsset::CreateInstance<game::BulletEmitterAsset>();
    a->mBulletAsset_ = kind;
    a->mCollideLayer_ = layer;
    a->mEmitCountOneWave_ = fan;
    a->mEmitRange_ = range;
    a->mEmitAngle_ = aim;
    a->mEmitIntervalTimeEachWave_ = waveGap;
    return a;
}

void Emitter(game::BulletEmitterAsset* a, engine::Vector3 at) {
    engine::GameObject* g = engine::GameObject::Create("Emitter");
    g->transform()->SetPosition(at);
    g->AddComponent<game::BulletEmitter>()->SetBulletEmitterAsset_(a);
}

// A bullet screen: 80 enemy emitters (rings of 20 every 0.5 s, 2.5 s of flight: ~8,000 enemy bullets), 20
// player emitters (fans of 10 every 0.1 s, 1 s of flight: ~2,000 player bullets less those that hit), 100
// enemy bodies and the player, on the packaged layers.
struct HeavyBattle {
    HeavyBattle() {
        engine::Log::SetConsole(false);
        engine::Runtime::Reset();
        engine::Application::SetIsPlaying(true);
        engine::Random::InitState(7);
        game::BulletSystem::Instance().SetStepMode(game::BulletSystem::StepMode::System);
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> x(-3, 3);
        std::uniform_real_distribution<float> y(0.5f, 5);
        for (int i = 0; i < 100; ++i) {
            engine::GameObject* g = engine::GameObject::Create("Enemy");
            g->transform()->SetPosition({x(rng), y(rng), 0});
            auto* enemy = g->AddComponent<testsupport::FakeEnemy>();
            enemy->hits.reserve(1 << 16);
            auto* box = enemy->BeAttackTrigger()->gameObject()->AddComponent<engine::BoxCollider2D>();
            box->SetSize({0.3f, 0.3f});
            box->SetIsTrigger(true);
        }
        engine::GameObject* p = engine::GameObject::Create("Player");
        p->transform()->SetPosition({0, -3, 0});
        auto* player = p->AddComponent<testsupport::FakeEnemy>();
        player->hits.reserve(1 << 16);
        player->BeAttackTrigger()->gameObject()->SetLayer(9);
        auto* core = player->BeAttackTrigger()->gameObject()->AddComponent<engine::CircleCollider2D>();
        core->SetRadius(0.15f);
        core->SetIsTrigger(true);

        engine::GameObject* enemyBullet = BulletTemplate("EnemyBullet", 12);
        engine::GameObject* playerBullet = BulletTemplate("PlayerBullet", 11);
        game::BulletEmitterAsset* ring = Pattern(enemyBullet, 12, 20, 360, 180, 0.5f, 1.5f, 2.5f);
        game::BulletEmitterAsset* fan = Pattern(playerBullet, 11, 10, 40, 0, 0.1f, 6, 1);
        for (int i = 0; i < 80; ++i) Emitter(ring, {x(rng), y(rng), 0});
        for (int i = 0; i < 20; ++i) Emitter(fan, {-1.9f + 0.2f * static_cast<float>(i), -3, 0});
    }
    ~HeavyBattle() { engine::Runtime::Reset(); }
};

// Whole frames of the heavy battle (emitters, bullets, physics, contacts, hits) after a 6 s warm-up, 3,600
// timed one by one. Counters: median and p99 frame in microseconds, live bullets, heap allocations and pool
// objects made while timed.
void BM_HeavyFrame(benchmark::State& state) {
    HeavyBattle battle;
    engine::Runtime::RunFrames(360, kFrame);
    std::vector<double> us;
    us.reserve(3600);
    long long allocations = 0;
    long long poolGrowth = 0;
    long long live = 0;
    for (auto _ : state) {
        const long long before = g_allocations.load();
        const int pooled = game::PoolManager::GetInstance()->ObjectCount();
        for (int f = 0; f < 3600; ++f) {
            const auto t0 = std::chrono::steady_clock::now();
            engine::Runtime::RunFrames(1, kFrame);
            us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
            live += game::BulletSystem::Instance().LiveCount();
        }
        allocations += g_allocations.load() - before;
        poolGrowth += game::PoolManager::GetInstance()->ObjectCount() - pooled;
    }
    std::sort(us.begin(), us.end());
    state.counters["median_us"] = us[us.size() / 2];
    state.counters["p99_us"] = us[us.size() * 99 / 100];
    state.counters["live"] = static_cast<double>(live) / static_cast<double>(us.size());
    state.counters["allocs"] = static_cast<double>(allocations);
    state.counters["pool_growth"] = static_cast<double>(poolGrowth);
}
BENCHMARK(BM_HeavyFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

// 10,000 bullets in straight flight, stepped by the bullet system alone (no emitters, no physics step).
void BM_StraightFlight(benchmark::State& state) {
    engine::Log::SetConsole(false);
    engine::Runtime::Reset();
    engine::Application::SetIsPlaying(true);
    auto kind = std::make_shared<game::NormalBulletAsset>();
    kind->mPrototypeObject_ = BulletTemplate("Bullet", 12);
    kind->mStartSpeed_ = kind->mEndSpeed_ = 2;
    kind->mScale_ = engine::Vector3(1, 1, 1);
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> a(0, 6.2831853f);
    for (int i = 0; i < 10000; ++i) {
        const float r = a(rng);
        const engine::Vector3 d(std::sin(r), std::cos(r), 0);
        kind->GetBullet(nullptr, nullptr, {}, {}, nullptr, d, engine::Quaternion::identity(), 12, 1);
    }
    game::BulletSystem& system = game::BulletSystem::Instance();
    for (auto _ : state) system.Step(static_cast<float>(kFrame));
    state.counters["ns_per_bullet"] = benchmark::Counter(static_cast<double>(state.iterations()) * 10000,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    engine::Runtime::Reset();
}
BENCHMARK(BM_StraightFlight)->Unit(benchmark::kMicrosecond);

// The floor: a bare structure-of-arrays kernel over 10,000 bullets, pos += v·dt and a cull flag.
void BM_BareKernel(benchmark::State& state) {
    constexpr int n = 10000;
    std::vector<float> px(n), py(n), vx(n), vy(n);
    std::vector<unsigned char> alive(n, 1);
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> a(0, 6.2831853f);
    for (int i = 0; i < n; ++i) {
        const float r = a(rng);
        vx[i] = 2 * std::sin(r);
        vy[i] = 2 * std::cos(r);
    }
    const float dt = static_cast<float>(kFrame);
    for (auto _ : state) {
        for (int i = 0; i < n; ++i) {
            px[i] += vx[i] * dt;
            py[i] += vy[i] * dt;
            alive[i] = static_cast<unsigned char>(px[i] > -1e4f && px[i] < 1e4f && py[i] > -1e4f && py[i] < 1e4f);
        }
        benchmark::DoNotOptimize(px.data());
        benchmark::DoNotOptimize(alive.data());
    }
    state.counters["ns_per_bullet"] = benchmark::Counter(static_cast<double>(state.iterations()) * n,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BareKernel)->Unit(benchmark::kMicrosecond);

}  // namespace
