// Whole frames of a looping-map stage: three clips of 40 placeholders each scrolling under a perspective camera
// (their generator arming and watching them), 30 enemies standing in the view and one attack-up field among
// them; with an argument of 1 the armed placeholders also make their enemies (plain ones, flying and firing).
#include "battle/enemies/Enemy.h"
#include "battle/enemies/PromoteFileld.h"
#include "battle/enemies/WaveController.h"
#include "battle/scenery/EnemyPlaceHolder.h"
#include "battle/scenery/LoopMapClip.h"
#include "battle/scenery/LoopMapDataAsset.h"
#include "battle/scenery/LoopMapEnemyGenerateAsset.h"
#include "battle/scenery/LoopMapEnemyGenerateSystem.h"
#include "battle/scenery/LoopMapSystem.h"
#include "controller/GameManager.h"
#include "framework/data/EnemyInfomation.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Transform.h"
#include "platform/physics/CastCounter.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/PackagedTables.h"
#include "tests/support/TestData.h"
#include "ui/GameProtoObjectsManager.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

// The simulated length of a frame; what a frame costs is measured with the wall clock.
constexpr double kFrame = 1.0 / 60.0;
constexpr int kClips = 3;
constexpr int kHoldersPerClip = 40;
constexpr int kEnemies = 30;
constexpr int kFieldAtkRow = 7;  // table 16: the attack-up field enemy

// Sorts its own copy, so the caller can pass the same samples again. The index is cut to a whole
// number: of 3,600 samples, 50 gives index 1800 and 99 gives 3564. `percent` must stay below 100,
// since 100 would point one past the end; an empty list gives 0.
double Percentile(std::vector<double> v, int percent) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() * static_cast<std::size_t>(percent) / 100];
}

game::Enemy* StandingEnemy(game::WaveController& wave, int row, const engine::Vector3& at) {
    engine::GameObject* go = engine::GameObject::Create("Enemy");
    go->transform()->SetPosition(at);
    auto* info = go->AddComponent<game::EnemyInfomation>();
    info->mGameDataGroup = 16;
    info->mGameDataIndex = row;
    info->mType = 3;
    info->isBoss = 1;
    info->mSize = 100;
    auto* e = go->AddComponent<game::Enemy>();
    e->mEnemyActiveType_ = game::Enemy::EnemyActiveType::eDirect;
    // The wave finds its enemies through this list, so an enemy made by hand has to be entered
    // here.
    wave.mQuickSerchEnemyObjectSaver_.Add(go);
    return e;
}

// The stage: the clip templates sit under an inactive holder, so only the map's copies are live.
void BuildStage(bool placeholdersMakeEnemies) {
    // Console output would otherwise be timed together with the frames that log.
    engine::Log::SetConsole(false);
    // Both arguments run in the same process, so each stage starts from a reset runtime.
    engine::Runtime::Reset();
    engine::Application::SetIsPlaying(true);
    // A fixed seed makes the random choices repeat from run to run, which keeps the figures
    // comparable.
    engine::Random::InitState(7);
    engine::Resources::SetRoot(testsupport::PackagedResRoot().string());
    game::GameManager* gm = game::GameManager::LoadNewInstance();
    testsupport::LoadPackagedTables(*gm);
    game::GameProtoObjectsManager::InitWhenEngineStart();
    gm->FightStatus = game::GameManager::PlayerFightStatus::eFighting;

    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    // From 10 away at 60 degrees, half the view on z = 0 is 10 * tan(30°) = 5.77 high.
    cam->transform()->SetPosition({0, 0, -10});
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->orthographic = false;
    camera->fieldOfView = 60;

    auto* wave = engine::GameObject::Create("Wave")->AddComponent<game::WaveController>();
    gm->mCurrentWaveController_ = wave;

    engine::GameObject* templates = engine::GameObject::Create("Templates");
    templates->SetActive(false);
    auto* generation = engine::DataAsset::CreateInstance<game::LoopMapEnemyGenerateAsset>();
    // A count of 3 with a range of 1 rolls 2 or 3 enemies for a clip, so most of its 40
    // placeholders stay unarmed on a pass.
    generation->mGenerateCount = 3;
    generation->mGenerateRange = 1;
    // Loaded for both arguments, so the two stages differ only in whether the placeholders are
    // given it.
    engine::Ref<game::AttackerAndAttackable> plain =
        engine::Resources::Load<engine::GameObject>("Enemies/Templates/Plain")->GetComponent<game::Enemy>();
    auto* asset = engine::DataAsset::CreateInstance<game::LoopMapDataAsset>();
    asset->SetName("BenchMap");
    asset->mDefaultStartPosition_ = {0, -6, 1};
    // Clips are 8 high, so three of them make a round of 24. At 0.02 a frame the 3,600 timed
    // frames scroll 72, which is three rounds; a change to the speed, the clip height or the clip
    // count changes that.
    asset->mDefaultSpeed_ = {0, -0.02f, 0};
    asset->mDefaultCheckWorldPosition_ = -14;
    for (int c = 0; c < kClips; ++c) {
        engine::GameObject* clipGo = engine::GameObject::Create("Clip" + std::to_string(c), templates->transform());
        auto* clip = clipGo->AddComponent<game::LoopMapClip>();
        clip->mClipStartPosition_ = {0, -4, 0};
        clip->mClipEndPosition_ = {0, 4, 0};
        for (int i = 0; i < kHoldersPerClip; ++i) {
            engine::GameObject* holder = engine::GameObject::Create("Holder", clipGo->transform());
            // Eight columns by five rows: x runs from -2.8 to 2.8 and y from -3.2 to 3.2, inside
            // the clip's -4 to 4.
            const int column = i % 8;
            const int row = i / 8;
            holder->transform()->SetLocalPosition(
                {static_cast<float>(column) * 0.8f - 2.8f, static_cast<float>(row) * 1.6f - 3.2f, 0});
            auto* p = holder->AddComponent<game::EnemyPlaceHolder>();
            p->mLoopMapEnemyGenerateAsset = generation;
            // Without a prefab a placeholder can be armed but has nothing to make, so the gap
            // between the two arguments is the cost of the enemies.
            if (placeholdersMakeEnemies) p->mEnemyPrefabs = {plain};
        }
        asset->mLoopMapClipData_.emplace_back(clipGo);
    }
    engine::GameObject* mapGo = engine::GameObject::Create("LoopMapSystem");
    gm->RegisterGameObject("LoopMapSystem", mapGo);
    auto* map = mapGo->AddComponent<game::LoopMapSystem>();
    // The asset has to be set first, as the refresh builds the map from it.
    map->SetLoopMapDataAsset(asset);
    map->Refresh(nullptr);

    // Six columns by five rows: x from -2.5 to 2.5 and y from -1 to 3, within the view's height.
    for (int i = 0; i < kEnemies; ++i) {
        const int column = i % 6;
        const int row = i / 6;
        StandingEnemy(*wave, 0, {static_cast<float>(column) - 2.5f, static_cast<float>(row) - 1.0f, 0});
    }
    // Built by hand instead of through `StandingEnemy` because the field child has to be in place
    // before the `Enemy` component is added.
    game::Enemy* fieldEnemy = [&] {
        engine::GameObject* go = engine::GameObject::Create("FieldEnemy");
        go->transform()->SetPosition({0, 1, 0});
        auto* info = go->AddComponent<game::EnemyInfomation>();
        info->mGameDataGroup = 16;
        info->mGameDataIndex = kFieldAtkRow;
        info->mType = 7;
        info->isBoss = 1;
        auto* field = engine::GameObject::Create("PromoteFileld", go->transform())->AddComponent<game::PromoteFileld>();
        field->mFieldPrefab_ = engine::Resources::Load<engine::GameObject>("Enemies/Fields/PromoteField");
        auto* e = go->AddComponent<game::Enemy>();
        e->mEnemyActiveType_ = game::Enemy::EnemyActiveType::eDirect;
        wave->mQuickSerchEnemyObjectSaver_.Add(go);
        return e;
    }();
    // Counts as a use of the pointer, which nothing else reads; the object itself lives on in the
    // runtime.
    benchmark::DoNotOptimize(fieldEnemy);
}

// 3,600 frames (a minute, each clip passing three times) after a 10 s warm-up, timed one by one. Counters:
// median and p99 frame in microseconds; physics casts and heap allocations per frame; the frames that allocated
// at all and the enemies the placeholders made meanwhile (each one an instantiation).
void BM_LoopMapStageFrame(benchmark::State& state) {
    // The set-up and the warm-up come before the loop over `state`, so they are in neither the
    // benchmark's time nor the counters.
    BuildStage(state.range(0) != 0);
    engine::Runtime::RunFrames(600, kFrame);
    // Collected once and kept as bare pointers, so the map must move its clips round and not
    // replace them while the loop runs.
    const std::vector<game::EnemyPlaceHolder*> holders = engine::Object::FindObjectsOfType<game::EnemyPlaceHolder>();
    std::vector<const game::AttackerAndAttackable*> had(holders.size(), nullptr);
    std::vector<double> us;
    // The `push_back` below falls between the two readings of the allocation count. Without this
    // reserve, the growth of the list would be charged to the frames.
    us.reserve(3600);
    long long allocations = 0;
    int allocatingFrames = 0;
    int made = 0;
    std::uint64_t casts = 0;
    for (auto _ : state) {
        // The cast count is a running total, so only the difference belongs to this run.
        const std::uint64_t castsBefore = engine::PhysicsCastCount();
        for (int f = 0; f < 3600; ++f) {
            const long long before = testsupport::AllocationCount();
            const auto t0 = std::chrono::steady_clock::now();
            engine::Runtime::RunFrames(1, kFrame);
            us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
            const long long frameAllocations = testsupport::AllocationCount() - before;
            allocations += frameAllocations;
            allocatingFrames += frameAllocations > 0 ? 1 : 0;
            // Comes after the clock and the allocation count have been read, so this bookkeeping
            // does not weigh on the frame's figures.
            for (std::size_t i = 0; i < holders.size(); ++i) {
                const game::AttackerAndAttackable* now = holders[i]->mEnemy.get();
                // A new enemy shows as a pointer that differs from the one a frame earlier. A
                // holder seen as none, A, A, none, B counts two; an enemy that stays is not
                // counted again.
                if (now && now != had[i]) ++made;
                had[i] = now;
            }
        }
        casts += engine::PhysicsCastCount() - castsBefore;
    }
    // One sample per frame, so this divisor turns the totals into figures per frame. The counts of
    // allocating frames and of enemies made are left as totals.
    const auto frames = static_cast<double>(us.size());
    state.counters["holders"] = static_cast<double>(holders.size());
    state.counters["median_us"] = Percentile(us, 50);
    state.counters["p99_us"] = Percentile(us, 99);
    state.counters["casts/frame"] = static_cast<double>(casts) / frames;
    state.counters["allocs/frame"] = static_cast<double>(allocations) / frames;
    state.counters["allocating_frames"] = allocatingFrames;
    state.counters["enemies_made"] = made;
    // Ends the life of the objects behind `holders`, so it has to follow their last use.
    engine::Runtime::Reset();
}
// One iteration is already the whole minute of frames. More would outgrow the reserved samples and
// inflate the two counters that are totals. The time reported in milliseconds covers the whole
// loop, bookkeeping included; the cost of a frame is in the counters.
BENCHMARK(BM_LoopMapStageFrame)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
