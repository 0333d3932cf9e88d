/*
 * Scrolls localised news lines through a text, one run at a time. RefreshData copies the lines and
 * raises mIsRefresh_; Update consumes that flag, starts a tween and lets NextLine choose the line
 * for the next run, and the finished tween raises the flag again. InitData only stores the record,
 * so its lines are taken at Start or at the next RefreshData.
 */
#include "persistence/config/HorseRaceLamp.h"

#include "framework/localisation/Localizer.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"
#include "protocol/Plane.pb.h"

ENGINE_REGISTER_TYPE(game::HorseRaceLamp)

namespace game {

void HorseRaceLamp::Reflect(engine::TypeBuilder<HorseRaceLamp>& t) {
    t.Field("mPmdText_", &HorseRaceLamp::mPmdText_);
    t.Field("mBeginX_", &HorseRaceLamp::mBeginX_);
    t.Field("mEndX_", &HorseRaceLamp::mEndX_);
    t.Field("mSpeed_", &HorseRaceLamp::mSpeed_);
    t.Field("mLoop_", &HorseRaceLamp::mLoop_);
    t.Field("mIntervalTime_", &HorseRaceLamp::mIntervalTime_);
}

void HorseRaceLamp::RefreshData() {
    if (!mData_) return;
    mMsgData_.assign(mData_->msg().begin(), mData_->msg().end());
    if (!mMsgData_.empty() && mPmdText_) mIsRefresh_ = true;
}

void HorseRaceLamp::Start() {
    if (!mPmdText_) mPmdText_ = gameObject()->GetComponent<engine::Text>();
    mChangeLoop_ = mLoop_;
    RefreshData();
}

void HorseRaceLamp::NextLine() {
    // With mLoop_ at 3, two calls return here and the third moves to the next line. The modulo
    // needs a non-empty list, which Update has checked.
    if (--mChangeLoop_ > 0) return;
    mChangeLoop_ = mLoop_;
    mIndex_ = (mIndex_ + 1) % static_cast<int>(mMsgData_.size());
}

void HorseRaceLamp::Update() {
    if (mMsgData_.empty() || !mIsRefresh_ || !mPmdText_) return;
    // Lowered before the tween starts; otherwise the next frame would start another run on the
    // same text.
    mIsRefresh_ = false;
    // A newer, shorter list may leave the index past its end.
    if (mIndex_ >= static_cast<int>(mMsgData_.size())) mIndex_ = 0;
    mPmdText_->SetText(*Localizer::Get(mMsgData_[static_cast<std::size_t>(mIndex_)], true));
    const float w = mPmdText_->preferredWidth();
    auto* rt = mPmdText_->rectTransform();
    rt->SetAnchoredPosition({mBeginX_, 0});
    // The distance covers the strip and the text's own width, so longer lines take longer at the
    // same speed. From 300 to -300 with a width of 200 it is 800, or 8 seconds at speed 100. A
    // speed of 0 or less gives 0 instead of a division.
    const float duration = mSpeed_ > 0 ? (w + mBeginX_ - mEndX_) / mSpeed_ : 0;
    engine::Tweens::Sequence()
        .Append(engine::UiTweens::AnchorPosX(rt, mEndX_ - w, duration, true).SetEase(engine::Ease::Linear))
        .AppendInterval(mIntervalTime_)
        .OnComplete([self = engine::Ref<HorseRaceLamp>(this)] {
            if (self) self->mIsRefresh_ = true;
        })
        .SetLink(gameObject());
    NextLine();
}

engine::Routine HorseRaceLamp::HorseRunning() {
    while (!mMsgData_.empty() && mPmdText_) {
        if (mIndex_ >= static_cast<int>(mMsgData_.size())) mIndex_ = 0;
        mPmdText_->SetText(*Localizer::Get(mMsgData_[static_cast<std::size_t>(mIndex_)], true));
        const float w = mPmdText_->preferredWidth();
        const float d = w + mBeginX_ - mEndX_;
        const float duration = mSpeed_ > 0 ? d / mSpeed_ : 0;
        engine::Transform* t = mPmdText_->transform();
        // The repeats are counted here without mChangeLoop_, and the interval follows the last
        // repeat, not each one.
        for (int i = 0; i < mLoop_; ++i) {
            engine::Vector3 p = t->localPosition();
            p.x = mBeginX_;
            t->SetLocalPosition(p);
            engine::TransformTweens::LocalMoveX(t, -d, duration).SetEase(engine::Ease::Linear).SetLink(gameObject());
            co_await engine::WaitForSeconds(duration);
        }
        co_await engine::WaitForSeconds(mIntervalTime_);
        mIndex_ = (mIndex_ + 1) % static_cast<int>(mMsgData_.size());
    }
}

}  // namespace game
