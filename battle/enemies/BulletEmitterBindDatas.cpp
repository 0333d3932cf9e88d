/*
 * Turns lists that can be saved into maps that can be looked up by index. The lists are registered
 * as fields in Reflect, while the three maps are not, so the maps stay empty until InitBeforeUse
 * has run. They hold copies of the entries: after a change to a list, InitBeforeUse has to run
 * again before the maps show it.
 */
#include "battle/enemies/BulletEmitterBindDatas.h"

#include <algorithm>

namespace game {

namespace {

// Rebuilds the map from two parallel lists, where entry i of one belongs to entry i of the other.
// A repeated key keeps its last clip, unlike the bind data below: keys 3, 3 with clips A, B leave
// B under 3.
void FillClips(BulletEmitterBindDatas::ClipMap& out, const std::vector<std::int32_t>& keys,
               const std::vector<engine::Ref<engine::AudioClip>>& clips) {
    out.clear();
    // Keeps the index inside both lists: three keys and two clips give two pairs, and the third
    // key gets no entry.
    const std::size_t n = std::min(keys.size(), clips.size());
    for (std::size_t i = 0; i < n; ++i) out[keys[i]] = clips[i];
}

}  // namespace

void BulletEmitterBindDatas::InitBeforeUse() {
    // Needed for a repeated call, since try_emplace leaves an index that is already present
    // untouched and would keep the old data.
    mBindDataSave_.clear();
    // The first entry saved for an index is the one used.
    for (const BindData& d : mBindDataSaveList_) mBindDataSave_.try_emplace(d.mBindIndex_, d);
    // Per-shot sounds pair up only when both saved lists have the same length; per-wave sounds pair up to the
    // shorter one.
    mSpecialBindShotAudioClipsSaver_.clear();
    // With unequal lengths the map stays empty after the clear above, instead of being paired in
    // part.
    if (mSpecialBindShotAudioClipsSaveIndexList_.size() == mSpecialBindShotAudioClipsSaveAudioDataList_.size())
        FillClips(mSpecialBindShotAudioClipsSaver_, mSpecialBindShotAudioClipsSaveIndexList_,
                  mSpecialBindShotAudioClipsSaveAudioDataList_);
    FillClips(mSpecialBindShotEachWaveAudioClipsSaver_, mSpecialBindShotEachWaveAudioClipsSaveIndexList_,
              mSpecialBindShotEachWaveAudioClipsSaveAudioDataList_);
}

void BulletEmitterBindDatas::BindData::Reflect(engine::TypeBuilder<BindData>& t) {
    t.Field("mBindIndex_", &BindData::mBindIndex_);
    t.Field("mBindTransform_", &BindData::mBindTransform_);
    t.Field("mBindEmitterTransform_", &BindData::mBindEmitterTransform_);
    t.Field("mOffset_", &BindData::mOffset_);
    t.Field("mBindAnimator_", &BindData::mBindAnimator_);
    t.Field("mAnimatorLayerIndex_", &BindData::mAnimatorLayerIndex_);
    t.Field("mEmitterAniStateName_", &BindData::mEmitterAniStateName_);
    t.Field("mIsUseEmitterRotation_", &BindData::mIsUseEmitterRotation_);
    t.Field("mRotateAxis_", &BindData::mRotateAxis_);
    t.Field("mRotateAngleOffset_", &BindData::mRotateAngleOffset_);
    t.Field("mRotateRateValue_", &BindData::mRotateRateValue_);
}

void BulletEmitterBindDatas::Reflect(engine::TypeBuilder<BulletEmitterBindDatas>& t) {
    using F = BulletEmitterBindDatas;
    t.Field("mDefaultBindShotAudioClip_", &F::mDefaultBindShotAudioClip_);
    t.Field("mDefaultBindShotEachWaveAudioClip_", &F::mDefaultBindShotEachWaveAudioClip_);
    t.Field("mAddFaceTargetScript_", &F::mAddFaceTargetScript_);
    t.Field("mFaceLayerObject_", &F::mFaceLayerObject_);
    t.Field("mFaceAngleOffset_", &F::mFaceAngleOffset_);
    t.Field("mSerchRadius_", &F::mSerchRadius_);
    t.Field("mSerchType_", &F::mSerchType_);
    t.Field("mFaceChangeRate_", &F::mFaceChangeRate_);
    t.Field("mStaticSaveCount_", &F::mStaticSaveCount_);
    // The elements are structures, described by BindData's own Reflect above.
    t.Field("mBindDataSaveList_", &F::mBindDataSaveList_);
    t.Field("mSpecialBindShotAudioClipsSaveIndexList_", &F::mSpecialBindShotAudioClipsSaveIndexList_);
    t.Field("mSpecialBindShotAudioClipsSaveAudioDataList_", &F::mSpecialBindShotAudioClipsSaveAudioDataList_);
    t.Field("mSpecialBindShotEachWaveAudioClipsSaveIndexList_", &F::mSpecialBindShotEachWaveAudioClipsSaveIndexList_);
    t.Field("mSpecialBindShotEachWaveAudioClipsSaveAudioDataList_",
            &F::mSpecialBindShotEachWaveAudioClipsSaveAudioDataList_);
    t.Field("testIndex_", &F::testIndex_);
}

ENGINE_REGISTER_TYPE(BulletEmitterBindDatas)

}  // namespace game
