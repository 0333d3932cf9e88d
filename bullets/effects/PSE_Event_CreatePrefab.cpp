/*
 * Spawns one object per playback: DoEvent compares the effect's clock with mCreateTime_, asks the
 * pool for an instance and places it, then stays latched until Reset.
 */
#include "bullets/effects/PSE_Event_CreatePrefab.h"

#include "framework/VectorExtension.h"
#include "framework/pool/PoolManager.h"
#include "platform/engine/Transform.h"

namespace game {

void PSE_Event_CreatePrefab::DoEvent(ParticleSystemExtend&, float curTime, const engine::Vector3& worldPos,
                                     const engine::Vector3&) {
    // Reaching the time exactly is enough: with mCreateTime_ 0.5, a call at 0.48 returns and one
    // at 0.5 goes on.
    if (mPlayed_ || curTime < mCreateTime_) return;
    // Set before the pool is asked, so a missing pool or a null result also uses up the event for
    // this playback.
    mPlayed_ = true;
    PoolManager* pool = PoolManager::GetInstance();
    engine::GameObject* made = pool ? pool->GetPoolObject(mPrefabObject, true) : nullptr;
    if (made) made->transform()->SetPosition(worldPos + VectorExtension::Random(mRandomPosition_));
}

void PSE_Event_CreatePrefab::Reflect(engine::TypeBuilder<PSE_Event_CreatePrefab>& t) {
    t.Base<PSE_EventBase>();
    t.Field("mPlayed_", &PSE_Event_CreatePrefab::mPlayed_);
    t.Field("mCreateTime_", &PSE_Event_CreatePrefab::mCreateTime_);
    t.Field("mRandomPosition_", &PSE_Event_CreatePrefab::mRandomPosition_);
    t.Field("mPrefabObject", &PSE_Event_CreatePrefab::mPrefabObject);
}

}  // namespace game

ENGINE_REGISTER_RECORD(game::PSE_EventBase, game::PSE_Event_CreatePrefab)
