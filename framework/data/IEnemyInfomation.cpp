/*
 * Lists the enemy template's members for the engine's type registry, each under a name equal to
 * its own. The names are strings, so a renamed member keeps its old name here until the string is
 * changed too.
 */
#include "framework/data/IEnemyInfomation.h"

namespace game {

void IEnemyInfomation::Reflect(engine::TypeBuilder<IEnemyInfomation>& t) {
    t.Field("mAnimationType", &IEnemyInfomation::mAnimationType);
    t.Field("mAnimationIndex", &IEnemyInfomation::mAnimationIndex);
    t.Field("mGameDataGroup", &IEnemyInfomation::mGameDataGroup);
    t.Field("mGameDataIndex", &IEnemyInfomation::mGameDataIndex);
    t.Field("bBlock", &IEnemyInfomation::bBlock);
    t.Field("activedTimer", &IEnemyInfomation::activedTimer);
    t.Field("mFollow", &IEnemyInfomation::mFollow);
    t.Field("mType", &IEnemyInfomation::mType);
    t.Field("mBulletGroup", &IEnemyInfomation::mBulletGroup);
    t.Field("mSize", &IEnemyInfomation::mSize);
    // Registered as an int: 0 is the boss value, so reading it as a bool would invert it.
    t.Field("isBoss", &IEnemyInfomation::isBoss);
    t.Field("mMoveToPlayer", &IEnemyInfomation::mMoveToPlayer);
}

ENGINE_REGISTER_TYPE(IEnemyInfomation)

}  // namespace game
