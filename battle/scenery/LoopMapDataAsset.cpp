/*
 * Lists the fields through which a looping map's settings are loaded. LoopMapSystem copies speed,
 * axis and line out of the asset in Refresh, so later changes to those show only after another
 * Refresh.
 */
#include "battle/scenery/LoopMapDataAsset.h"

namespace game {

void LoopMapDataAsset::Reflect(engine::TypeBuilder<LoopMapDataAsset>& t) {
    using F = LoopMapDataAsset;
    t.Field("mUseMulitLayer_", &F::mUseMulitLayer_);
    t.Field("mDefaultStartPosition_", &F::mDefaultStartPosition_);
    t.Field("mDefaultSpeed_", &F::mDefaultSpeed_);
    t.Field("mDefaultCheckAxis_", &F::mDefaultCheckAxis_);
    t.Field("mDefaultCheckWorldPosition_", &F::mDefaultCheckWorldPosition_);
    t.Field("mLoopMapClipData_", &F::mLoopMapClipData_);
    t.Field("mMulitLayerMapDatasSet_", &F::mMulitLayerMapDatasSet_);
}

ENGINE_REGISTER_TYPE(LoopMapDataAsset)

}  // namespace game
