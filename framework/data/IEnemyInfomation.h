#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeRegistry.h"

namespace game {

// What an enemy template tells the enemy, wave and drop code about the enemy.
class IEnemyInfomation : public engine::Behaviour {
public:
    int mAnimationType = 0;
    int mAnimationIndex = 0;
    // Table and row of the enemy's row in the first data-table container.
    int mGameDataGroup = 0;
    int mGameDataIndex = 0;
    bool bBlock = false;
    // Seconds before the enemy becomes active; 0 for at once.
    float activedTimer = 0;
    int mFollow = 0;
    int mType = 0;
    int mBulletGroup = 0;
    int mSize = 0;
    // 0 marks a boss; spawned enemies get 1.
    int isBoss = 0;
    int mMoveToPlayer = 0;

    static void Reflect(engine::TypeBuilder<IEnemyInfomation>& t);

protected:
    IEnemyInfomation() = default;
};

}  // namespace game
