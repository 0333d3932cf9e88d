/*
 * Runs the colour entries as one tween sequence between enable and disable. OnEnable saves the
 * sprite's colour, then builds steps that read and write through CurColor and SetCurColor;
 * OnDisable kills the sequence and writes the saved colour back. Because of that, the next enable
 * saves the true colour again and not a half-tinted one.
 */
#include "battle/effects/SpriteTint.h"

#include "battle/effects/StepSequence.h"
#include "platform/engine/GameObject.h"

namespace game {

engine::Color SpriteTint::CurColor() const {
    const engine::SpriteRenderer* s = mSpriteRender_.get();
    return s ? s->color() : engine::Color::black();
}

void SpriteTint::SetCurColor(const engine::Color& c) {
    if (engine::SpriteRenderer* s = mSpriteRender_.get()) s->SetColor(c);
}

void SpriteTint::OnEnable() {
    mSpriteRender_ = GetComponent<engine::SpriteRenderer>();
    if (!mSpriteRender_) return;
    // Must be read before the sequence exists, or a tinted colour could be saved as the original.
    mOriginColor_ = CurColor();
    engine::Ref<SpriteTint> self(this);
    mRunningSeq_ = BuildStepSequence(mColorDatas_, mLoopTime_, [self](engine::Sequence& seq, const ColorData& d) {
        // The tween holds a reference to the component and checks it at each call, with black
        // standing in when it is gone.
        seq.Append(engine::Tweens::To([self] { return self ? self->CurColor() : engine::Color::black(); },
                                      [self](engine::Color c) {
                                          if (SpriteTint* t = self.get()) t->SetCurColor(c);
                                      },
                                      d.toColor_, d.duration_));
    });
    mRunningSeq_.SetLink(gameObject());
}

void SpriteTint::OnDisable() {
    mRunningSeq_.Kill(false);
    // After the kill, so the restored colour is the last one written.
    if (mSpriteRender_) SetCurColor(mOriginColor_);
}

void SpriteTint::ColorData::Reflect(engine::TypeBuilder<ColorData>& t) {
    t.Field("toColor_", &ColorData::toColor_);
    t.Field("duration_", &ColorData::duration_);
    t.Field("delay_", &ColorData::delay_);
}

void SpriteTint::Reflect(engine::TypeBuilder<SpriteTint>& t) {
    t.Field("mColorDatas_", &SpriteTint::mColorDatas_);
    t.Field("mLoopTime_", &SpriteTint::mLoopTime_);
}

ENGINE_REGISTER_TYPE(SpriteTint)

}  // namespace game
