/*
 * Moves its own rectangle along the slider and sends it back to its starting x after passing the
 * filled part.
 */
#include "ui/widgets/SliderShowEffect.h"

#include "platform/engine/Time.h"

namespace game {

namespace {
constexpr float kPastTheEnd = 100;
}

void SliderShowEffect::Awake() {
    if (!mSlider_) mSlider_ = GetComponent<engine::Slider>();
    // The width is measured once, so a later resize of the slider does not move the turning point.
    if (const auto* rt = mSlider_ ? engine::RectTransform::Of(mSlider_.get()) : nullptr)
        mSliderLenth_ = rt->rect().width;
    mCurRectTran_ = engine::RectTransform::Of(this);
    if (mCurRectTran_) mBegibPosX = mCurRectTran_->anchoredPosition().x;
}

void SliderShowEffect::Update() {
    if (!mSlider_ || !mCurRectTran_) return;
    engine::Vector2 p = mCurRectTran_->anchoredPosition();
    p.x += static_cast<float>(engine::Time::deltaTime()) * mSpeed_;
    mCurRectTran_->SetAnchoredPosition(p);
    // The value serves as a fraction of the length: 0.5 of a 300 wide slider restarts the run at x
    // = 250. The restart also sets y to 0.
    if (p.x >= mSlider_->value() * mSliderLenth_ + kPastTheEnd) mCurRectTran_->SetAnchoredPosition({mBegibPosX, 0});
}

void SliderShowEffect::Reflect(engine::TypeBuilder<SliderShowEffect>& t) {
    t.Field("mSlider_", &SliderShowEffect::mSlider_);
    t.Field("mSpeed_", &SliderShowEffect::mSpeed_);
}

ENGINE_REGISTER_TYPE(SliderShowEffect);

}  // namespace game
