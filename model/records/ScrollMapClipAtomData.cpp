/*
 * Binds the spawn entry's fields to their names, so the type builder can reach them by name. A
 * field added to the struct stays unregistered until it gets a line here.
 */
#include "model/records/ScrollMapClipAtomData.h"

namespace game {

void ScrollMapClipAtomData::Reflect(engine::TypeBuilder<ScrollMapClipAtomData>& t) {
    using F = ScrollMapClipAtomData;
    t.Field("mPos_", &F::mPos_);
    t.Field("mSrcObjectIndex_", &F::mSrcObjectIndex_);
    t.Field("mTimeLineAsset_", &F::mTimeLineAsset_);
    t.Field("mChangeToParent_", &F::mChangeToParent_);
    t.Field("mDropSkillCount_", &F::mDropSkillCount_);
    t.Field("mHpChange_", &F::mHpChange_);
    t.Field("mAtkChange_", &F::mAtkChange_);
    t.Field("mActiveDelayTime_", &F::mActiveDelayTime_);
}

}  // namespace game
