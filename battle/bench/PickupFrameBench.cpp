#include "battle/BattleObject.h"
#include "battle/pickups/ItemObject.h"
#include "controller/GameManager.h"
#include "framework/pool/PoolManager.h"
#include "model/GameRunningData.h"
#include "model/items/ItemData.h"
#include "model/items/ItemEnums.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Transform.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/ControllerFakes.h"
#include "ui/GameProtoObjectsManager.h"

#include <benchmark/benchmark.h>

namespace {

// A busy battle frame: 300 item pickups scattering over the playfield (the plane far below, so none is drawn in)
// and about 50 floating texts on the battle canvas, one new every other frame, each animating for 1.5 s.
void BM_PickupAndTextFrame(benchmark::State& state) {
    engine::Log::SetConsole(false);
    engine::Runtime::Reset();
    engine::Random::InitState(1);
    game::GameManager* gm = game::GameManager::LoadNewInstance();
    game::GameProtoObjectsManager::InitWhenEngineStart();
    engine::GameObject* canvas = engine::GameObject::Create("BattleShowCanvas", nullptr, true);
    gm->RegisterGameObject("BattleShowCanvas", canvas);
    engine::GameObject* plane = engine::GameObject::Create("Plane");
    plane->transform()->SetPosition(engine::Vector3(0, -100, 0));
    gm->mPlayer_ = plane->AddComponent<testsupport::FakePlayer>();

    engine::GameObject* prototype = engine::GameObject::Create("ItemPickup");
    prototype->AddComponent<game::ItemObject>();
    prototype->SetActive(false);
    auto item = std::make_shared<game::ItemData>();
    item->mDataTypeIndex_ = game::ItemTable::kItem;
    item->mDataIndex_ = 1;
    for (int i = 0; i < 300; ++i) {
        engine::GameObject* go = game::PoolManager::GetInstance()->GetPoolObject(prototype, true);
        const int column = i % 20;
        const int row = i / 20;
        go->transform()->SetPosition(
            engine::Vector3(static_cast<float>(column) * 0.2f - 2, static_cast<float>(row) * 0.3f - 2, 0));
        auto* pickup = go->GetComponent<game::ItemObject>();
        gm->GetRunningData()->RegisterDropItemObjectInBattleScene(pickup);
        pickup->Init(item, false);
    }
    auto* body = engine::GameObject::Create("Enemy")->AddComponent<game::BattleObject>();
    body->SetMaxHp(1'000'000);
    body->SetHp(1'000'000);

    // Warm: the text pool holds what is ever alive at once and every text has built its sequence.
    int frame = 0;
    for (; frame < 240; ++frame) {
        if (frame % 2 == 0) body->ShowHpReduceText(frame);
        engine::Runtime::Step(1.0 / 60);
    }
    const long long before = testsupport::AllocationCount();
    for (auto _ : state) {
        if (++frame % 2 == 0) body->ShowHpReduceText(frame);
        engine::Runtime::Step(1.0 / 60);
    }
    state.counters["allocs/frame"] =
        static_cast<double>(testsupport::AllocationCount() - before) / static_cast<double>(state.iterations());
    engine::Runtime::Reset();
}
BENCHMARK(BM_PickupAndTextFrame);

}  // namespace
