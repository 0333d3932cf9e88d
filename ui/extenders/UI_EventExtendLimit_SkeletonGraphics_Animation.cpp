/*
 * Gates UI events by the animation playing on track 0. Start splits the name list once into a set
 * and IsApply looks the current name up in it, so a change to the list after Start has no effect.
 * A missing graphic, set or track entry lets the event through.
 */
#include "ui/extenders/UI_EventExtendLimit_SkeletonGraphics_Animation.h"

namespace game {

void UI_EventExtendLimit_SkeletonGraphics_Animation::Start() {
    if (mApplyAnimationNames_.empty() || !mSC_) return;
    if (!mRunningCheckSet_) mRunningCheckSet_.emplace();
    // Empty pieces count as names too, as the designers wrote them.
    size_t from = 0;
    for (;;) {
        size_t bar = mApplyAnimationNames_.find('|', from);
        // For the last name bar is npos, and npos - from still reaches past the end, so substr
        // takes the rest; "a|b" gives "a" and "b".
        mRunningCheckSet_->insert(mApplyAnimationNames_.substr(from, bar - from));
        if (bar == std::string::npos) break;
        from = bar + 1;
    }
}

bool UI_EventExtendLimit_SkeletonGraphics_Animation::IsApply() const {
    if (!mSC_) return true;
    const engine::AnimationState* state = mSC_->animationState();
    const engine::TrackEntry* playing = state ? state->GetCurrent(0) : nullptr;
    if (!playing || !mRunningCheckSet_) return true;
    return mRunningCheckSet_->count(playing->animationName()) > 0;
}

void UI_EventExtendLimit_SkeletonGraphics_Animation::Reflect(
    engine::TypeBuilder<UI_EventExtendLimit_SkeletonGraphics_Animation>& t) {
    t.Field("mSC_", &UI_EventExtendLimit_SkeletonGraphics_Animation::mSC_);
    t.Field("mApplyAnimationNames_", &UI_EventExtendLimit_SkeletonGraphics_Animation::mApplyAnimationNames_);
}

ENGINE_REGISTER_TYPE(UI_EventExtendLimit_SkeletonGraphics_Animation);

}  // namespace game
