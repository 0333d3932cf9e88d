// Three bullet patterns (a ring, aimed fans in waves, accelerating bullets) run two ways: as our emitter assets
// on the engine's whole frame, and as BulletML files (bullets/bench/bulletml/) run by libbulletml with the
// usual hand-written bullet list. 40 emitters of one pattern, 4 s of warm-up, then frames timed one at a
// time; the figure is the cost per live bullet-frame, spawns included. Built only where `scripts/setup.sh bench`
// put the peer library.
#ifdef BULLETS_BENCH_BULLETML

#include "bullets/BulletEmitter.h"
#include "bullets/BulletEmitterAsset.h"
#include "bullets/BulletSystem.h"
#include "bullets/NormalBullet.h"
#include "bullets/NormalBulletAsset.h"
#include "platform/engine/Application.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Runtime.h"
#include "platform/physics/CircleCollider2D.h"
#include "tests/support/TestData.h"

#include <benchmark/benchmark.h>

// The parser base first: the TinyXML parser's header does not include it.
// clang-format off
#include <bulletml/bulletmlparser.h>
#include <bulletml/bulletmlparser-tinyxml.h>
#include <bulletml/bulletmlrunner.h>
// clang-format on
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kEmitters = 40;
constexpr int kWarmUpFrames = 240;
constexpr int kPlayerLayer = 9;
constexpr int kEnemyBulletLayer = 12;

// One pattern in both forms: the emitter asset's numbers and the BulletML file that says the same.
struct Pattern {
    const char* file;
    int fan;             // bullets a shot
    float range;         // degrees the fan covers
    int shotsEachWave;   // shots a wave
    float shotGap;       // seconds between shots of a wave
    float waveGap;       // seconds between waves
    float speed;         // units a second at spawn
    float endSpeed;      // units a second after the speed-up
    float accEachFrame;  // units a second added each frame
    float life;          // seconds a bullet lives
    bool aimed;
};

constexpr Pattern kPatterns[] = {
    {"ring.xml", 20, 360, 1, 0, 0.5f, 1.5f, 1.5f, 0, 2.5f, false},
    {"aimed_fan.xml", 5, 60, 3, 0.1f, 0.8f, 3, 3, 0, 2, true},
    {"accelerating.xml", 8, 360, 1, 0, 0.25f, 1, 4, 0.05f, 2, false},
};

engine::Vector3 EmitterPosition(int i) {
    return {-3.0f + 0.15f * static_cast<float>(i), 4.0f - 0.05f * static_cast<float>(i % 7), 0};
}

// --- ours -------------------------------------------------------------------------------------------------

void BM_PatternOurs(benchmark::State& state) {
    const Pattern& p = kPatterns[state.range(0)];
    engine::Log::SetConsole(false);
    engine::Runtime::Reset();
    engine::Application::SetIsPlaying(true);
    engine::Random::InitState(7);
    game::BulletSystem::Instance().SetStepMode(game::BulletSystem::StepMode::System);

    engine::GameObject* target = engine::GameObject::Create("Player");
    target->SetLayer(kPlayerLayer);
    target->transform()->SetPosition({0, -3, 0});
    target->AddComponent<engine::CircleCollider2D>()->SetIsTrigger(true);

    engine::GameObject* prototype = engine::GameObject::CreateInScene("Bullet", nullptr);
    prototype->SetLayer(kEnemyBulletLayer);
    prototype->AddComponent<game::NormalBullet>();
    prototype->SetActive(false);

    auto kind = std::make_shared<game::NormalBulletAsset>();
    kind->mPrototypeObject_ = prototype;
    kind->mStartSpeed_ = p.speed;
    kind->mEndSpeed_ = p.endSpeed;
    kind->mAccSpeed_ = p.accEachFrame;
    kind->mAccTime_ = static_cast<float>(kFrame);
    kind->mLiveTime_ = p.life;
    kind->mScale_ = engine::Vector3(1, 1, 1);
    auto* asset = engine::DataAsset::CreateInstance<game::BulletEmitterAsset>();
    asset->mBulletAsset_ = kind;
    asset->mCollideLayer_ = kEnemyBulletLayer;
    asset->mEmitCountOneWave_ = p.fan;
    asset->mEmitRange_ = p.range;
    asset->mEmitAngle_ = 180;
    asset->mEmitCountEachWave_ = p.shotsEachWave;
    asset->mEmitIntervalTimeEachBullet_ = p.shotGap;
    asset->mEmitIntervalTimeEachWave_ = p.waveGap;
    if (p.aimed) {
        asset->mEnableFollowMode_ = true;
        asset->mFollowLayer_ = kPlayerLayer;
        asset->mFollowChangeAngleRate_ = 100;
    }
    for (int i = 0; i < kEmitters; ++i) {
        engine::GameObject* g = engine::GameObject::Create("Emitter");
        g->transform()->SetPosition(EmitterPosition(i));
        g->AddComponent<game::BulletEmitter>()->SetBulletEmitterAsset_(asset);
    }
    engine::Runtime::RunFrames(kWarmUpFrames, kFrame);

    double liveFrames = 0;
    for (auto _ : state) {
        engine::Runtime::RunFrames(1, kFrame);
        liveFrames += static_cast<double>(game::BulletSystem::Instance().LiveCount());
    }
    state.counters["live"] = liveFrames / static_cast<double>(state.iterations());
    state.counters["ns_per_bullet_frame"] =
        benchmark::Counter(liveFrames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    engine::Runtime::Reset();
}
BENCHMARK(BM_PatternOurs)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// --- libbulletml -------------------------------------------------------------------------------------------

constexpr double kPi = 3.14159265358979323846;

struct Shot;

// The world the runners fire into: the bullets, the frame count and the aim point.
struct World {
    std::vector<std::unique_ptr<Shot>> shots;
    int turn = 0;
    double targetX = 0, targetY = -3;
};

// A runner for an emitter or for a bullet that has actions of its own; it reads and writes its mover.
class Runner : public BulletMLRunner {
public:
    struct Mover {
        double x = 0, y = 0, direction = 0, speed = 0;
    };

    Runner(BulletMLParser* parser, World& world, Mover& mover) : BulletMLRunner(parser), world_(world), mover_(mover) {}
    Runner(BulletMLState* state, World& world, Mover& mover) : BulletMLRunner(state), world_(world), mover_(mover) {}

    double getBulletDirection() override { return mover_.direction; }
    double getAimDirection() override {
        // BulletML's vertical convention: 0 is up the screen, clockwise in degrees.
        return std::atan2(world_.targetX - mover_.x, world_.targetY - mover_.y) * 180 / kPi;
    }
    double getBulletSpeed() override { return mover_.speed; }
    double getDefaultSpeed() override { return 1; }
    double getRank() override { return 0.5; }
    void createSimpleBullet(double direction, double speed) override;
    void createBullet(BulletMLState* state, double direction, double speed) override;
    int getTurn() override { return world_.turn; }
    void doVanish() override {}
    void doChangeDirection(double d) override { mover_.direction = d; }
    void doChangeSpeed(double s) override { mover_.speed = s; }

private:
    World& world_;
    Mover& mover_;
};

struct Shot {
    Runner::Mover mover;
    int age = 0;
    int life = 0;
    std::unique_ptr<Runner> runner;
};

int gLifeFrames = 0;

void Runner::createSimpleBullet(double direction, double speed) {
    auto shot = std::make_unique<Shot>();
    shot->mover = {mover_.x, mover_.y, direction, speed};
    shot->life = gLifeFrames;
    world_.shots.push_back(std::move(shot));
}

void Runner::createBullet(BulletMLState* state, double direction, double speed) {
    auto shot = std::make_unique<Shot>();
    shot->mover = {mover_.x, mover_.y, direction, speed};
    shot->life = gLifeFrames;
    shot->runner = std::make_unique<Runner>(state, world_, shot->mover);
    world_.shots.push_back(std::move(shot));
}

void StepWorld(World& world, std::vector<std::unique_ptr<Runner>>& emitters) {
    for (auto& e : emitters) e->run();
    auto& shots = world.shots;
    for (std::size_t i = 0; i < shots.size();) {
        Shot& s = *shots[i];
        if (s.runner && !s.runner->isEnd()) s.runner->run();
        const double r = s.mover.direction * kPi / 180;
        s.mover.x += std::sin(r) * s.mover.speed;
        s.mover.y += std::cos(r) * s.mover.speed;
        if (++s.age >= s.life) {
            shots[i] = std::move(shots.back());
            shots.pop_back();
        } else {
            ++i;
        }
    }
    ++world.turn;
}

void BM_PatternBulletML(benchmark::State& state) {
    const Pattern& p = kPatterns[state.range(0)];
    gLifeFrames = static_cast<int>(std::lround(p.life / kFrame));
    const std::string path = (testsupport::SourceRoot() / "bullets/bench/bulletml" / p.file).string();
    BulletMLParserTinyXML parser(path.c_str());
    parser.build();
    World world;
    std::vector<Runner::Mover> emitterMovers(kEmitters);
    std::vector<std::unique_ptr<Runner>> emitters;
    for (int i = 0; i < kEmitters; ++i) {
        const engine::Vector3 at = EmitterPosition(i);
        emitterMovers[i] = {at.x, at.y, 180, 0};
        emitters.push_back(std::make_unique<Runner>(&parser, world, emitterMovers[i]));
    }
    for (int f = 0; f < kWarmUpFrames; ++f) StepWorld(world, emitters);

    double liveFrames = 0;
    for (auto _ : state) {
        StepWorld(world, emitters);
        liveFrames += static_cast<double>(world.shots.size());
    }
    state.counters["live"] = liveFrames / static_cast<double>(state.iterations());
    state.counters["ns_per_bullet_frame"] =
        benchmark::Counter(liveFrames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PatternBulletML)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace

#endif  // BULLETS_BENCH_BULLETML
