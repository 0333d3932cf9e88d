#include "bullets/BulletEmitter.h"
#include "bullets/BulletEmitterAsset.h"
#include "bullets/BulletSystem.h"
#include "bullets/NormalBullet.h"
#include "bullets/NormalBulletAsset.h"
#include "bullets/bench/HeavyBattle.h"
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
#include "tests/support/AllocationCounter.h"
#include "tests/support/FakeEnemy.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <new>
#include <random>
#include <sys/resource.h>
#include <time.h>
#include <vector>

namespace {

using namespace bullets_bench;

// This thread's CPU time in microseconds: what the frame cost, whoever else the machine ran meanwhile.
double ThreadCpuMicros() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e6 + static_cast<double>(ts.tv_nsec) * 1e-3;
}

// Times this thread was switched out (voluntarily or not) so far.
long ThreadSwitches() {
    rusage u{};
    getrusage(RUSAGE_THREAD, &u);
    return u.ru_nvcsw + u.ru_nivcsw;
}

double Percentile(std::vector<double> v, int percent) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() * static_cast<std::size_t>(percent) / 100];
}

// Whole frames of the heavy battle (emitters, bullets, physics, contacts, hits) after a 6 s warm-up, 3,600
// timed one by one. Counters: median and p99 frame in microseconds, wall clock and this thread's CPU time;
// frames during which the thread was switched out and the wall p99 of the others; live bullets, heap
// allocations and pool objects made while timed.
void BM_HeavyFrame(benchmark::State& state) {
    HeavyBattle battle;
    engine::Runtime::RunFrames(360, kFrame);
    std::vector<double> us;
    std::vector<double> cpu;
    std::vector<double> unswitched;
    us.reserve(3600);
    cpu.reserve(3600);
    unswitched.reserve(3600);
    long long allocations = 0;
    long long poolGrowth = 0;
    long long live = 0;
    long long switchedFrames = 0;
    for (auto _ : state) {
        const long long before = testsupport::AllocationCount();
        const int pooled = game::PoolManager::GetInstance()->ObjectCount();
        for (int f = 0; f < 3600; ++f) {
            const long s0 = ThreadSwitches();
            const double c0 = ThreadCpuMicros();
            const auto t0 = std::chrono::steady_clock::now();
            engine::Runtime::RunFrames(1, kFrame);
            const double wall =
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
            cpu.push_back(ThreadCpuMicros() - c0);
            us.push_back(wall);
            if (ThreadSwitches() != s0)
                ++switchedFrames;
            else
                unswitched.push_back(wall);
            live += game::BulletSystem::Instance().LiveCount();
        }
        allocations += testsupport::AllocationCount() - before;
        poolGrowth += game::PoolManager::GetInstance()->ObjectCount() - pooled;
    }
    state.counters["median_us"] = Percentile(us, 50);
    state.counters["p99_us"] = Percentile(us, 99);
    state.counters["cpu_median_us"] = Percentile(cpu, 50);
    state.counters["cpu_p99_us"] = Percentile(cpu, 99);
    state.counters["switched_frames"] = static_cast<double>(switchedFrames);
    state.counters["unswitched_p99_us"] = Percentile(unswitched, 99);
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
