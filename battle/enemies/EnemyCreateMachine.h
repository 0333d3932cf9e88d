#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"

#include <cstdint>
#include <string>

namespace game {

class Enemy;

// On a spawner enemy of a boss stage: while a boss is registered and the spawner lives, keeps one ordinary
// enemy of its recipe alive at a time, built from scratch (info, emitter group, model) and handed to the
// current wave as a dynamic enemy. The recipe is a row of first-container table 44 and its links.
class EnemyCreateMachine : public engine::Behaviour {
public:
    // The emitter group asset of spawned enemies, by `mLinkedEmitterGroupIndex_`.
    static constexpr const char* kEmitterGroupPath = "KeshImport/BossStageUseBulletEmitterGroup/BulletEmitterGroup_{0}";
    static constexpr float kSpawnDelay = 0.2f;

    std::int32_t mDataIndex_ = 0;
    std::int32_t mLinkedEmitterGroupIndex_ = 0;
    float mReCreateTime_ = 0;
    std::int32_t mEnemyDataIndex_ = 0;
    std::string mEnemyPrefabPath_;
    float mTimer_ = 0;
    bool mVaildCreateEnemy_ = true;
    engine::Ref<engine::GameObject> mCreatedEnemy_;
    std::int32_t mPassedScale_ = 100;
    engine::Ref<Enemy> mEnemy_;

    // Reads the recipe; a row without its links or model path removes the spawner. False when it was removed.
    bool InitWith(int dataIndex, int scale);
    engine::Routine CreateEnemy();

    static void Reflect(engine::TypeBuilder<EnemyCreateMachine>& t);

protected:
    void Start() override;
    void Update() override;

private:
    static bool IsAnyBossRegistered();
    engine::GameObject* MakeEnemy(engine::GameObject* model);
};

}  // namespace game
