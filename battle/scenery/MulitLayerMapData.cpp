/*
 * Exposes a layer's fields and its axis enum to the type registry under text names.
 */
#include "battle/scenery/MulitLayerMapData.h"

#include "platform/engine/EnumNames.h"

namespace game {

void MulitLayerMapData::Reflect(engine::TypeBuilder<MulitLayerMapData>& t) {
    using F = MulitLayerMapData;
    // The strings are written by hand, so renaming a member alone leaves its registered name
    // unchanged.
    t.Field("mDefaultStartPosition_", &F::mDefaultStartPosition_);
    t.Field("mDefaultSpeed_", &F::mDefaultSpeed_);
    t.Field("mDefaultCheckAxis_", &F::mDefaultCheckAxis_);
    t.Field("mDefaultCheckWorldPosition_", &F::mDefaultCheckWorldPosition_);
    t.Field("mLoopMapClipData_", &F::mLoopMapClipData_);
}

// An enumerator added to CheckAxis needs its own pair here to have a registered name.
ENGINE_REGISTER_ENUM_NAMES(MulitLayerMapData::CheckAxis, {{"X", MulitLayerMapData::CheckAxis::X},
                                                          {"Y", MulitLayerMapData::CheckAxis::Y},
                                                          {"Z", MulitLayerMapData::CheckAxis::Z}});

}  // namespace game
