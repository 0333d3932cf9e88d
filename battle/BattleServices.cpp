/*
 * Gathers the controller, player model and pool lookups that battle code needs behind static
 * calls. Nothing is cached: each call fetches the live controller or the pool again, so it follows
 * whichever one exists at that moment and falls back to a neutral result when there is none.
 */
#include "battle/BattleServices.h"

#include "bullets/AttackerAndAttackable.h"
#include "controller/LiveGameManager.h"
#include "controller/links/IBattleFlowHooks.h"
#include "framework/pool/PoolManager.h"
#include "model/GameRunningData.h"
#include "model/records/StageData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"

namespace game {

bool BattleServices::IsPvpStage() {
    GameManager* gm = LiveGameManager();
    if (!gm || !gm->mRunningData_) return false;
    // A missing stage record counts as not PvP, the same answer as a missing controller.
    const StageData* stage = gm->mRunningData_->GetCurrentStageData();
    return stage && stage->mActivityType_ == GameManager::ActivityType::ePvp;
}

int BattleServices::OneKillRoll(AttackerAndAttackable* attacker) {
    GameManager* gm = LiveGameManager();
    return gm ? gm->GetOneKillRandomValue(attacker) : engine::Random::Range(0, 100);
}

// A count of zero or less drops nothing and never reaches the hooks.
void BattleServices::DropExtraCoin(const engine::Vector3& position, int count) {
    // The drops are the battle hooks' (the controller forwards every drop there).
    if (GameManager* gm = LiveGameManager(); gm && count > 0) gm->BattleHooks().DoDropExtraCoin(position, count);
}

bool BattleServices::PlayerHoldsSkill(StageSkillType type) {
    GameManager* gm = LiveGameManager();
    return gm && gm->mRunningData_ && gm->mRunningData_->GetGettedStageSkillByType(type) != nullptr;
}

engine::GameObject* BattleServices::Prototype(const std::string& name) {
    GameManager* gm = LiveGameManager();
    return gm ? gm->GetProtoTypeObject(name) : nullptr;
}

// A null prototype gives null, so the result of Prototype can be passed straight in; callers must
// still check what comes back.
engine::GameObject* BattleServices::FromPool(engine::GameObject* prototype) {
    if (!prototype) return nullptr;
    PoolManager* pool = PoolManager::GetInstance();
    return pool ? pool->GetPoolObject(prototype, true) : nullptr;
}

void BattleServices::StoreInPool(engine::GameObject* obj) {
    if (!obj) return;
    if (PoolManager* pool = PoolManager::GetInstance()) pool->StoreObject(obj, true);
}

}  // namespace game
