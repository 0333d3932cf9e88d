#include "battle/player/Player.h"
#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "model/items/BaseItemData.h"
#include "model/items/StageSkill.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/PackagedTables.h"

#include <benchmark/benchmark.h>

namespace {

using game::StageSkillType;

// The fixture loadout of the stat tests: the default weapon with a side weapon, weapon-upgrade 1, attack-up 2,
// quick shot 1, crit 1, two levels of attack speed, the HP-dependent attack skill and a fire missile group.
game::Player* FighterWithLoadout() {
    engine::Log::SetConsole(false);
    engine::Runtime::Reset();
    engine::Application::SetIsPlaying(true);
    game::GameManager* gm = game::GameManager::LoadNewInstance();
    testsupport::LoadPackagedTables(*gm);
    game::GameRunningData* model = gm->GetRunningData();
    model->InitAllPlaneData();
    model->InitTalentData();
    const std::pair<StageSkillType, int> held[] = {
        {StageSkillType::ePlayerWeaponUpgrand, 1},
        {StageSkillType::ePlayerAtkUpNormal, 2},
        {StageSkillType::ePlayerQuickShot, 1},
        {StageSkillType::ePlayerCriNormal, 1},
        {StageSkillType::ePlayerAtkSpeedUpNormal, 2},
        {StageSkillType::ePlayerHpChangeEffectAtk, 1},
        {StageSkillType::eAddEmitterGroupMissileFire, 1},
    };
    for (const auto& [type, level] : held) {
        auto skill =
            game::BaseItemData::CreateBaseItem<game::StageSkill>(game::ItemTable::kStageSkill, static_cast<int>(type));
        skill->mLv_ = level;
        model->mAllGettedStageSkillDic_[type] = skill;
    }
    engine::GameObject* go = engine::GameObject::Create("PlayerPlane");
    auto* player = go->AddComponent<game::Player>();
    engine::Runtime::Step(1.0 / 60);
    player->SetSideEmitterGroupByIndex(0);
    player->AddEmitterGroupByStageSkillType(StageSkillType::eAddEmitterGroupMissileFire, 0, 0, 0);
    return player;
}

// One stat refresh as the battle runs it after a skill or an HP change: the numbers only (false, false), and the
// full form with the emitters reset and resumed (true, true).
void BM_RefreshPlayerData(benchmark::State& state) {
    game::Player* player = FighterWithLoadout();
    const bool full = state.range(0) != 0;
    player->RefreshPlayerData(full, full);  // buffers reach their size once
    const long long before = testsupport::AllocationCount();
    for (auto _ : state) {
        player->RefreshPlayerData(full, full);
        benchmark::ClobberMemory();
    }
    state.counters["allocs/refresh"] =
        static_cast<double>(testsupport::AllocationCount() - before) / static_cast<double>(state.iterations());
    engine::Runtime::Reset();
}
BENCHMARK(BM_RefreshPlayerData)->Arg(0)->Arg(1);

}  // namespace
