// One frame of 50 enemies driven by the shipped AIs (the machine's walk, the units and the tweens they start).
#include "battle/ai/AIDataManager.h"
#include "battle/ai/AIMachine.h"
#include "battle/ai/IAIEnemy.h"
#include "framework/data/AIDataStruct.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Transform.h"
#include "tests/support/NeutralAIEnemy.h"
#include "tests/support/TestData.h"

#include <benchmark/benchmark.h>

namespace {

// A fixed 300 of 1000 hit points keeps the enemy at 30% health in every frame.
class BenchEnemy : public engine::Behaviour, public testsupport::NeutralAIEnemy {
public:
    int AI_GetHp() const override { return 300; }
    int AI_GetMaxHp() const override { return 1000; }
};

void BM_FiftyEnemyAIs(benchmark::State& state) {
    engine::Log::SetConsole(false);
    engine::Runtime::Reset();
    engine::Resources::SetRoot(testsupport::PackagedResRoot().string());
    game::AIDataManager::InitFromPackagedAsset(engine::Resources::Load<game::AIDataStruct>("AIData/AIBin").get());
    const game::AIDataManager& library = *game::AIDataManager::GetInstance();
    const int kinds[] = {library.FindAI("Entrant"), library.FindAI("Sweeper"), library.FindAI("Boss"),
                         library.FindAI("Straight")};
    for (int i = 0; i < 50; ++i) {
        engine::GameObject* go = engine::GameObject::Create("Enemy");
        const int column = i % 10;
        const int row = i / 10;
        // Ten columns half a unit apart, from x -2.5 to 2, in five rows: i = 37 is column 7, row 3
        // and lands at (1, 3).
        go->transform()->SetPosition({static_cast<float>(column) * 0.5f - 2.5f, static_cast<float>(row), 0});
        // The machine's units find the enemy on the machine's owner object, so this component is
        // added before InitByAIIndex runs.
        go->AddComponent<BenchEnemy>();
        // The four kinds take turns, so the first two get 13 enemies each and the last two 12.
        go->AddComponent<game::AIMachine>()->InitByAIIndex(kinds[i % 4]);
    }
    engine::Runtime::RunFrames(60);  // past the entries
    // The scene is not rebuilt between iterations: each one times the next 1/60 s frame of the
    // same running AIs.
    for (auto _ : state) engine::Runtime::Step(1.0 / 60.0);
    // Items are enemies, 50 per frame.
    state.SetItemsProcessed(state.iterations() * 50);
    engine::Runtime::Reset();
}
BENCHMARK(BM_FiftyEnemyAIs)->Unit(benchmark::kMicrosecond);

}  // namespace
