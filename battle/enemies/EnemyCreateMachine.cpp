/*
 * Reads a spawner's recipe from the game data and then spawns enemies from it, one at a time.
 * InitWith resolves the recipe and fills mEnemy_, without which Update does nothing. Update counts
 * the refresh time while no spawned enemy exists and starts CreateEnemy once a boss is registered.
 * That routine waits briefly, checks the boss again, loads the model and lets MakeEnemy assemble
 * the object, whose reference in mCreatedEnemy_ then holds Update back.
 */
#include "battle/enemies/EnemyCreateMachine.h"

#include "battle/enemies/Enemy.h"
#include "battle/enemies/WaveController.h"
#include "bullets/AttackTrigger.h"
#include "bullets/BeAttackTrigger.h"
#include "bullets/BulletEmitterGroup.h"
#include "bullets/BulletEmitterGroupAsset.h"
#include "controller/GameManager.h"
#include "framework/data/EnemyInfomation.h"
#include "model/GameDataViews.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourTreeOwner.h"

#include <fmt/format.h>

#include <exception>
#include <optional>

namespace game {

namespace {

using K = GameDataId;
using V = VornGameDataId;

// The row of the first link of (table, row) that points into `into`.
template <class View, class Id>
std::optional<int> FirstLinkInto(const View& data, Id table, int row, Id into) {
    // Links are tried in their stored order and the first one into the wanted table wins; an empty
    // result means there is none.
    const int links = data.GetGameDataLinkCount(table, row);
    for (int i = 0; i < links; ++i) {
        const auto link = data.GetGameDataLink(table, row, i);
        if (link && std::get<0>(*link) == static_cast<int>(into)) return std::get<1>(*link);
    }
    return std::nullopt;
}

}  // namespace

bool EnemyCreateMachine::InitWith(int dataIndex, int scale) {
    // Filling mEnemy_ also marks the machine as set up: Start then does not read the recipe again.
    mEnemy_ = GetComponent<Enemy>();
    mPassedScale_ = scale;
    mDataIndex_ = dataIndex;
    // Stays false on each way to fail: no manager, a missing link, an empty model path or an
    // exception from the data.
    bool complete = false;
    GameManager* gm = GameManager::GetInstance();
    try {
        if (gm) {
            const KeshGameData kesh = gm->GetKeshData();
            mLinkedEmitterGroupIndex_ =
                kesh.GetGameDataInt(K::GD_TYPE_InfiniteMonster, dataIndex, K::GD_ID_InfiniteMonster_LaunchGroup_int);
            // The stored number is divided by 60 after the conversion to float, so 90 gives 1.5
            // seconds and the fraction survives.
            mReCreateTime_ = static_cast<float>(kesh.GetGameDataInt(K::GD_TYPE_InfiniteMonster, dataIndex,
                                                                    K::GD_ID_InfiniteMonster_Refresh_int)) /
                             60.0f;
            // The path runs from the spawner row to its recipe row and from there to the enemy
            // row. The same recipe row number is used in the second container to read the model
            // path.
            if (const auto recipe =
                    FirstLinkInto(kesh, K::GD_TYPE_InfiniteMonster, dataIndex, K::GD_TYPE_Guid_99de43ea)) {
                mEnemyPrefabPath_ = gm->GetVornData().GetGameDataString(V::GD_TYPE_Guid_99de43ea, *recipe,
                                                                        V::GD_ID_Guid_99de43ea_EnemyPrefeb_string);
                if (const auto enemyRow = FirstLinkInto(kesh, K::GD_TYPE_Guid_99de43ea, *recipe, K::GD_TYPE_Enemy)) {
                    mEnemyDataIndex_ = *enemyRow;
                    complete = !mEnemyPrefabPath_.empty();
                }
            }
        }
    } catch (const std::exception& e) {
        engine::Log::Warning(fmt::format("EnemyCreateMachine: {}", e.what()));
    }
    if (complete) return true;
    engine::Log::Error(fmt::format("警告: 删除无用刷怪机 数据序号{0}", dataIndex));
    // This removes the whole game object, the spawner enemy included, not just this component.
    // Callers must not go on using it after a false result.
    Destroy(gameObject());
    return false;
}

void EnemyCreateMachine::Start() {
    // A machine placed on a template that nothing set up reads its recipe from the spawner's info.
    if (mEnemy_) return;
    if (const auto* info = GetComponent<EnemyInfomation>()) InitWith(info->mBulletGroup, info->mSize);
}

bool EnemyCreateMachine::IsAnyBossRegistered() {
    GameManager* gm = GameManager::GetInstance();
    return gm && gm->GetRegisterBossCount() > 0;
}

void EnemyCreateMachine::Update() {
    Enemy* self = mEnemy_.get();
    // The timer stands still while a spawned enemy is referenced, so the refresh time starts to
    // count only when that reference is empty. A spawner with less than 1 hit point makes no more.
    if (!self || mCreatedEnemy_ || self->GetHp() < 1) return;
    mTimer_ += static_cast<float>(engine::Time::deltaTime());
    // The flag starts out true, so the first enemy needs no refresh wait. Once set it stays set
    // until CreateEnemy clears it, so a spawner that became ready without a boss acts as soon as
    // one registers.
    if (mTimer_ > mReCreateTime_)
        mVaildCreateEnemy_ = true;
    else if (!mVaildCreateEnemy_)
        return;
    if (IsAnyBossRegistered()) StartCoroutine(CreateEnemy());
}

engine::Routine EnemyCreateMachine::CreateEnemy() {
    // Flag and timer are reset before the wait, so Update has to count the full refresh time again
    // before it can start another routine.
    mVaildCreateEnemy_ = false;
    mTimer_ = 0;
    co_await engine::WaitForSeconds(kSpawnDelay);
    // The last boss may have been unregistered during the delay.
    if (!IsAnyBossRegistered()) co_return;
    // The model first: without one there is no enemy to build, and a bare emitter group left behind would
    // fire for ever with nothing to shoot down.
    engine::GameObject* model = engine::Resources::Load<engine::GameObject>(mEnemyPrefabPath_).get();
    if (!model) {
        engine::Log::Warning(fmt::format("EnemyCreateMachine: no enemy model at \"{}\" (spawner row {})",
                                         mEnemyPrefabPath_, mDataIndex_));
        // mCreatedEnemy_ stays empty here, so Update tries again after the next refresh time, with
        // a warning each time.
        co_return;
    }
    if (engine::GameObject* spawned = MakeEnemy(model)) mCreatedEnemy_ = spawned;
}

engine::GameObject* EnemyCreateMachine::MakeEnemy(engine::GameObject* model) {
    // The new enemy becomes a sibling of the spawner, not its child, so destroying the spawner
    // does not take it along.
    engine::GameObject* go = engine::GameObject::Create("CreatedEnemy", transform()->parent());
    go->transform()->SetPosition(transform()->position());

    // The info is complete before the Enemy component is added below, so the row, type and scale
    // are in place when the enemy comes into being.
    auto* info = go->AddComponent<EnemyInfomation>();
    info->mGameDataGroup = static_cast<int>(K::GD_TYPE_Enemy);
    info->mGameDataIndex = mEnemyDataIndex_;
    info->activedTimer = 0;
    info->mAnimationType = 0;
    info->mAnimationIndex = 0;
    info->bBlock = true;
    info->mFollow = 0;
    info->mType = static_cast<int>(Enemy::EnemyObjectType::kWeapEnemy);
    info->mBulletGroup = mLinkedEmitterGroupIndex_;
    info->isBoss = static_cast<int>(Enemy::EnemyType::kNotBoss);
    info->mMoveToPlayer = 0;
    info->mSize = mPassedScale_;

    auto* group = go->AddComponent<BulletEmitterGroup>();
    const std::string groupPath = fmt::format(kEmitterGroupPath, mLinkedEmitterGroupIndex_);
    // A missing asset costs the enemy its emitters but does not stop the spawn.
    if (auto* asset = engine::Resources::Load<BulletEmitterGroupAsset>(groupPath).get()) {
        group->mBulletEmitterGroupAsset_ = asset;
        group->CreateBulletEmitterFromBulletEmitterGroupAsset();
    } else {
        engine::Log::Warning(fmt::format("EnemyCreateMachine: no emitter group at \"{}\"", groupPath));
    }

    engine::GameObject* body = engine::Object::Instantiate(model, go->transform());
    if (!body) {
        // Takes the info and the emitter group down too, so no body-less shooter remains.
        Destroy(go);
        return nullptr;
    }
    body->transform()->SetLocalPosition(engine::Vector3{0, 0, 0});

    auto* enemy = go->AddComponent<Enemy>();
    enemy->mEmitterGroup_ = group;
    // The triggers sit on the model while the Enemy sits on the root, so both have to be pointed
    // at it; hits on the model would otherwise not lead to this enemy.
    if (auto* hit = body->GetComponentInChildren<AttackTrigger>(true)) hit->mTarget_ = enemy;
    if (auto* hurt = body->GetComponentInChildren<BeAttackTrigger>(true)) hurt->mTaget_ = enemy;
    if (auto* tree = go->GetComponent<engine::BehaviourTreeOwner>()) tree->StopBehaviour();
    GameManager* gm = GameManager::GetInstance();
    // Only a WaveController is told about the enemy; under another controller, or none, it exists
    // without being entered in a wave.
    if (auto* wave = gm ? dynamic_cast<WaveController*>(gm->mCurrentWaveController_.get()) : nullptr)
        wave->AddDynamicEnemy(enemy);
    return go;
}

void EnemyCreateMachine::Reflect(engine::TypeBuilder<EnemyCreateMachine>& t) {
    // The running state, such as the timer and the spawned enemy, is registered along with the
    // recipe.
    t.Field("mDataIndex_", &EnemyCreateMachine::mDataIndex_)
        .Field("mLinkedEmitterGroupIndex_", &EnemyCreateMachine::mLinkedEmitterGroupIndex_)
        .Field("mReCreateTime_", &EnemyCreateMachine::mReCreateTime_)
        .Field("mEnemyDataIndex_", &EnemyCreateMachine::mEnemyDataIndex_)
        .Field("mEnemyPrefabPath_", &EnemyCreateMachine::mEnemyPrefabPath_)
        .Field("mTimer_", &EnemyCreateMachine::mTimer_)
        .Field("mVaildCreateEnemy_", &EnemyCreateMachine::mVaildCreateEnemy_)
        .Field("mCreatedEnemy_", &EnemyCreateMachine::mCreatedEnemy_)
        .Field("mPassedScale_", &EnemyCreateMachine::mPassedScale_)
        .Field("mEnemy_", &EnemyCreateMachine::mEnemy_);
}

ENGINE_REGISTER_TYPE(EnemyCreateMachine)

}  // namespace game
