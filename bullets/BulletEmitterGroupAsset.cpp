/*
 * Removes emitter entries from a weapon asset by index and binds its fields to the names used for
 * reflection.
 */
#include "bullets/BulletEmitterGroupAsset.h"

namespace game {

bool BulletEmitterGroupAsset::RemoveEmitterAssetExtendData(int index) {
    // Turns away negative indices and one equal to the size, for which erase would be undefined.
    if (!IsEmitterExist(index)) return false;
    // Later entries move down by one: after removing index 1 of four, the old 2 and 3 are found at
    // 1 and 2.
    mAllEmitters_.erase(mAllEmitters_.begin() + index);
    return true;
}

void BulletEmitterGroupAsset::Reflect(engine::TypeBuilder<BulletEmitterGroupAsset>& t) {
    using A = BulletEmitterGroupAsset;
    t.Field("mLiveType_", &A::mLiveType_);
    t.Field("mMaxHp_", &A::mMaxHp_);
    t.Field("mLiveTime_", &A::mLiveTime_);
    t.Field("mEnableFollowMode_", &A::mEnableFollowMode_);
    t.Field("mFollowLayer_", &A::mFollowLayer_);
    t.Field("mFollowChangeAngleRate_", &A::mFollowChangeAngleRate_);
    t.Field("mDeadEffectPrefabObj_", &A::mDeadEffectPrefabObj_);
    t.Field("mAllEmitters_", &A::mAllEmitters_);
    t.Field("mBehaviourTreeData_", &A::mBehaviourTreeData_);
    t.Field("mMainEmitterIndex_", &A::mMainEmitterIndex_);
}

ENGINE_REGISTER_TYPE(BulletEmitterGroupAsset)

}  // namespace game
