/*
 * Turns animation numbers into animator states. The template fills plain lists, InitData turns
 * them into dictionaries once, and the two PlayAnimation overloads look their numbers up there, so
 * InitData has to run before they can find a listed animation. The one-number form drives the
 * controller's own animator, while the two-number form picks an animator by emitter and action.
 * IsPlayOver watches the controller's own animator alone.
 */
#include "battle/enemies/EnemyAnimatorController.h"

#include "platform/engine/Log.h"
#include "platform/engine/StringFormat.h"

namespace game {

EnemyAnimatorController::MulitAnimatorData EnemyAnimatorController::MulitAnimatorData::Clone() const {
    MulitAnimatorData copy;
    copy.mActionID_ = mActionID_;
    copy.mAnimator_ = mAnimator_;
    copy.mStateName_ = mStateName_;
    return copy;
}

void EnemyAnimatorController::InitData() {
    if (mFirstInitted_) return;
    mFirstInitted_ = true;
    // The two lists pair up by position: numbers {1, 5} with names {"a", "b"} map 5 to "b". If the
    // lengths differ no pair is taken, and for a repeated number the last name wins.
    if (mAnimatorStateMappingIndexList_.size() == mAnimatorStateMappingNameList_.size()) {
        mAnimatorStateMappingDic_.clear();
        for (std::size_t i = 0; i < mAnimatorStateMappingIndexList_.size(); ++i)
            mAnimatorStateMappingDic_[mAnimatorStateMappingIndexList_[i]] = mAnimatorStateMappingNameList_[i];
    }
    if (!mMulitAnimatorStateMappingDataList_.empty()) {
        mMulitAnimatorStateMappingDic_.clear();
        // Entries of one emitter keep their list order, which decides the winner when an action
        // number is repeated.
        for (const MulitAnimatorData& d : mMulitAnimatorStateMappingDataList_)
            mMulitAnimatorStateMappingDic_[d.mEmitterIndex_].push_back(d);
    }
}

void EnemyAnimatorController::PlayAnimation(int index) {
    engine::Animator* animator = mAnimator_.get();
    if (!animator) return;
    auto it = mAnimatorStateMappingDic_.find(index);
    if (it == mAnimatorStateMappingDic_.end()) {
        engine::Log::Warning(engine::StringFormat::Format("AI 播放动画序号 {0} 失败,未指定 {0} 号动画", index));
        return;
    }
    animator->CrossFade(it->second, 0.2f, 0, 0);
}

void EnemyAnimatorController::PlayAnimation(int emitterIndex, int actionID) {
    // Unlike the one-number form, this one gives up silently, whether the feature is off or the
    // emitter or action is unknown.
    if (!mUseMulitAnimator_) return;
    auto it = mMulitAnimatorStateMappingDic_.find(emitterIndex);
    if (it == mMulitAnimatorStateMappingDic_.end()) return;
    for (const MulitAnimatorData& d : it->second) {
        // The first entry with the action number ends the search, even if its animator is gone.
        if (d.mActionID_ != actionID) continue;
        if (engine::Animator* animator = d.mAnimator_.get()) animator->CrossFade(d.mStateName_, 0.1f);
        return;
    }
}

bool EnemyAnimatorController::IsPlayOver() {
    engine::Animator* animator = mAnimator_.get();
    if (!animator) return false;
    stateInfo = animator->GetCurrentAnimatorStateInfo(0);
    // A looping state is never over, however far its time has run. Elsewhere 95 percent counts as
    // the end, and during a crossfade the answer stays false, so the old animation's end does not
    // pass for the new one's.
    return !animator->IsInTransition(0) && !stateInfo.loop && stateInfo.normalizedTime >= 0.95f;
}

void EnemyAnimatorController::MulitAnimatorData::Reflect(engine::TypeBuilder<MulitAnimatorData>& t) {
    t.Field("mEmitterIndex_", &MulitAnimatorData::mEmitterIndex_);
    t.Field("mActionID_", &MulitAnimatorData::mActionID_);
    t.Field("mAnimator_", &MulitAnimatorData::mAnimator_);
    t.Field("mStateName_", &MulitAnimatorData::mStateName_);
}

void EnemyAnimatorController::Reflect(engine::TypeBuilder<EnemyAnimatorController>& t) {
    using F = EnemyAnimatorController;
    // These names tie the template's data to the fields. The dictionaries are not registered, as
    // InitData derives them from the lists.
    t.Field("mAnimator_", &F::mAnimator_);
    t.Field("mUseMulitAnimator_", &F::mUseMulitAnimator_);
    t.Field("mAnimatorStateMappingIndexList_", &F::mAnimatorStateMappingIndexList_);
    t.Field("mAnimatorStateMappingNameList_", &F::mAnimatorStateMappingNameList_);
    t.Field("mMulitAnimatorStateMappingIndexList_", &F::mMulitAnimatorStateMappingIndexList_);
    t.Field("mMulitAnimatorStateMappingDataList_", &F::mMulitAnimatorStateMappingDataList_);
}

ENGINE_REGISTER_TYPE(EnemyAnimatorController)

}  // namespace game
