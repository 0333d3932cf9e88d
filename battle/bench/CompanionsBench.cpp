#include "battle/BattleObject.h"
#include "battle/BattleServices.h"
#include "battle/pickups/DropExp.h"
#include "battle/pickups/DroppedItem.h"
#include "battle/player/Player.h"
#include "bullets/BeAttackTrigger.h"
#include "controller/GameManager.h"
#include "framework/pool/PoolManager.h"
#include "model/GameRunningData.h"
#include "model/items/BaseItemData.h"
#include "model/items/StageSkill.h"
#include "model/items/WeaponGoodData.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/PackagedTables.h"
#include "ui/GameProtoObjectsManager.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using game::ExtraSkillType;
using game::StageSkillType;

// A body that takes hits and never dies, as a crowd of enemies the effects keep working on.
class Crowd : public game::BattleObject {
protected:
    void Update() override {
        DoBufLogic(static_cast<float>(engine::Time::deltaTime()));
        if (mHp() < 1000000) SetmHp(100000000);
    }
};

struct Battle {
    game::GameManager* gm = nullptr;
    game::Player* player = nullptr;
    std::vector<engine::Ref<game::DroppedItem>> coins;
};

void Hold(game::GameRunningData& model, StageSkillType type) {
    auto skill =
        game::BaseItemData::CreateBaseItem<game::StageSkill>(game::ItemTable::kStageSkill, static_cast<int>(type));
    model.mAllGettedStageSkillDic_[type] = skill;
    skill->Execute();
}

// Every coin that has arrived (or fallen off) is dropped again: 200 are always on the field.
void PlaceCoins(Battle& b) {
    game::PoolManager* pool = game::PoolManager::GetInstance();
    game::GameRunningData* model = b.gm->GetRunningData();
    for (std::size_t i = 0; i < b.coins.size(); ++i) {
        if (b.coins[i] && b.coins[i]->gameObject()->activeSelf()) continue;
        engine::GameObject* c = pool->GetPoolObject(b.gm->GetProtoTypeObject(83), true);
        auto* coin = c->GetComponent<game::DroppedItem>();
        model->RegisterDropGoldObjectInBattleScene(coin);
        coin->Init({-2 + 0.02f * static_cast<float>(i), 4, 0}, 1, 0, game::IDroppedItem::CoinType::eNormalGold);
        b.coins[i] = coin;
    }
}

// The fighter with an ice area and two auras over 20 enemies, three field-laser elements, four rotating
// attackers, three phantom copies, 100 floating orbs and 200 coins; its weapons paused, so no bullet flies.
Battle MakeBattle() {
    engine::Log::SetConsole(false);
    engine::Runtime::Reset();
    engine::Application::SetIsPlaying(true);
    Battle b;
    b.gm = game::GameManager::LoadNewInstance();
    testsupport::LoadPackagedTables(*b.gm);
    game::GameProtoObjectsManager::InitWhenEngineStart();
    game::GameRunningData* model = b.gm->GetRunningData();
    model->InitAllPlaneData();
    model->InitTalentData();
    auto weapon = std::make_shared<game::WeaponGoodData>();
    weapon->Init(game::ItemTable::kWeapon, 0, 0, 0);
    model->SetEquipmentToPos(game::EquipGoodPos::eWeapon, weapon);
    model->GetExtraAdditionChangeVal(ExtraSkillType::eExtraFire);
    (*model->mEquipExtraAdditionAttribute_)[static_cast<int>(ExtraSkillType::eExtraFire)] = {100, 0, 1};
    (*model->mEquipExtraAdditionAttribute_)[static_cast<int>(ExtraSkillType::eExtraSeeThrough)] = {100, 0, 4};
    (*model->mEquipExtraAdditionAttribute_)[static_cast<int>(ExtraSkillType::eExtraIce)] = {100, 0, 2};
    model->mEquipedEquipmentDirty_ = false;
    model->mIsAutoPickupTag_ = false;
    b.gm->mGetDropExpTeachTag_ = true;
    b.gm->mMinLeftScreenX_ = b.gm->mMaxLeftScreenX_ = -2.8125f;
    b.gm->mMinRightScreenX_ = b.gm->mMaxRightScreenX_ = 2.8125f;
    b.gm->mMinScreenY_ = -5;
    b.gm->mMaxScreenY_ = 5;
    engine::GameObject* coinGoal = engine::GameObject::Create("BattleCoin");
    coinGoal->transform()->SetPosition({0, 50, 0});
    b.gm->RegisterGameObject("BattleCoin", coinGoal);

    engine::GameObject* go = engine::GameObject::Create("PlayerPlane");
    go->SetLayer(9);
    b.player = go->AddComponent<game::Player>();
    engine::Runtime::Step(1.0 / 60);
    for (int i = 0; i < 20; ++i) {
        engine::GameObject* e = engine::GameObject::Create("Enemy");
        e->SetLayer(10);
        e->transform()->SetPosition({-0.5f + 0.05f * static_cast<float>(i), 0.2f * static_cast<float>(i % 4 - 2), 0});
        auto* body = e->AddComponent<Crowd>();
        body->SetmMaxHp(100000000);
        body->SetmHp(100000000);
        e->AddComponent<engine::CircleCollider2D>()->SetRadius(0.15f);
        e->AddComponent<engine::Rigidbody2D>()->SetIsKinematic(true);
        e->AddComponent<game::BeAttackTrigger>()->mTaget_ = body;
    }
    for (const StageSkillType k :
         {StageSkillType::eAddFieldFire, StageSkillType::eAddFieldIce, StageSkillType::eAddFieldElectric,
          StageSkillType::eAddRotateAttackerFire, StageSkillType::eAddRotateAttackerIce})
        Hold(*model, k);
    for (int i = 0; i < 3; ++i) {
        auto held = model->GetGettedStageSkillByType(StageSkillType::eCreateGhost);
        if (held) {
            held->LevelUp();
            held->Execute();
        } else {
            Hold(*model, StageSkillType::eCreateGhost);
        }
    }
    engine::GameObject* kill = engine::GameObject::Create("Kill");
    for (int i = 0; i < 100; ++i) {
        kill->transform()->SetPosition({-2 + 0.04f * static_cast<float>(i), 3, 0});
        b.gm->DropExp(kill->transform(), false);
    }
    b.coins.resize(200);
    PlaceCoins(b);
    b.player->SetEmitterPause(true);
    return b;
}

constexpr int kWarmFrames = 3600;
constexpr int kSpareHitEffects = 8;
constexpr int kSpareFrames = 600;  // the last ten seconds of the warm-up, long enough for a hit effect to end

// The number of hit effects in flight wanders with the crowd's buffs, and a frame that passes the highest so far
// makes one more pooled instance (about 45 allocations): pool growth, not a steady frame. Eight more of each are
// played on top of those in flight, as hits would; they go back to their pools when they end, leaving room.
void SpareHitEffects() {
    for (const game::BufType type :
         {game::BufType::eFire, game::BufType::eIce, game::BufType::eElectric, game::BufType::ePoison}) {
        engine::GameObject* proto =
            game::BattleServices::Prototype(game::BattleObject::BufFxName(static_cast<int>(type)) + "_Hit");
        for (int i = 0; proto && i < kSpareHitEffects; ++i)
            if (engine::GameObject* fx = game::BattleServices::FromPool(proto))
                fx->transform()->SetPosition({0, 0, -0.15f});
    }
}

// One frame of the whole battle.
void BM_CompanionsFrame(benchmark::State& state) {
    Battle b = MakeBattle();
    // Warm for a minute of play: the pool of the buffs' hit effects fills in bursts over the first 40 s or so
    // (the last near frame 2,500), each burst making fresh instances; a steady frame comes after.
    for (int i = 0; i < kWarmFrames; ++i) {
        if (i == kWarmFrames - kSpareFrames) SpareHitEffects();
        engine::Runtime::Step(1.0 / 60);
        if (i % 30 == 0) PlaceCoins(b);
    }
    const long long before = testsupport::AllocationCount();
    long long outside = 0;
    int frame = 0;
    for (auto _ : state) {
        engine::Runtime::Step(1.0 / 60);
        benchmark::ClobberMemory();
        if (++frame % 30 == 0) {
            state.PauseTiming();
            const long long a = testsupport::AllocationCount();
            PlaceCoins(b);
            outside += testsupport::AllocationCount() - a;
            state.ResumeTiming();
        }
    }
    state.counters["allocs/frame"] = static_cast<double>(testsupport::AllocationCount() - before - outside) /
                                     static_cast<double>(state.iterations());
    engine::Runtime::Reset();
}
BENCHMARK(BM_CompanionsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
