/*
 * Turns the fade entries into one tween sequence at each enable and kills it at the disable. Each
 * step tweens from the alpha the sprite has when read to the entry's `to_`, through a getter and a
 * setter that hold a reference to the sprite. The sequence is also linked to the game object.
 */
#include "battle/effects/SpriteFade.h"

#include "battle/effects/StepSequence.h"
#include "platform/engine/GameObject.h"

namespace game {

void SpriteFade::OnEnable() {
    mSpriteRender_ = GetComponent<engine::SpriteRenderer>();
    if (!mSpriteRender_) return;
    engine::Ref<engine::SpriteRenderer> sprite = mSpriteRender_;
    mSeq_ = BuildStepSequence(mFadeDatas_, mLoopTime_, [sprite](engine::Sequence& seq, const FadeData& d) {
        seq.Append(engine::Tweens::To([sprite] { return sprite ? sprite->color().a : 0.0f; },
                                      [sprite](float a) {
                                          if (engine::SpriteRenderer* s = sprite.get()) {
                                              // The whole colour is read again at each update, so
                                              // a change of red, green or blue made during the
                                              // fade survives.
                                              engine::Color c = s->color();
                                              c.a = a;
                                              s->SetColor(c);
                                          }
                                      },
                                      d.to_, d.duration_));
    });
    mSeq_.SetLink(gameObject());
}

void SpriteFade::OnDisable() {
    // Killed before the alpha is written, so that no step can overwrite the reset.
    mSeq_.Kill(false);
    if (engine::SpriteRenderer* s = mSpriteRender_.get()) {
        engine::Color c = s->color();
        // Always 1, whatever alpha the sprite had at the enable.
        c.a = 1;
        s->SetColor(c);
    }
}

void SpriteFade::FadeData::Reflect(engine::TypeBuilder<FadeData>& t) {
    t.Field("to_", &FadeData::to_);
    t.Field("duration_", &FadeData::duration_);
    t.Field("delay_", &FadeData::delay_);
}

void SpriteFade::Reflect(engine::TypeBuilder<SpriteFade>& t) {
    t.Field("mFadeDatas_", &SpriteFade::mFadeDatas_);
    t.Field("mLoopTime_", &SpriteFade::mLoopTime_);
}

ENGINE_REGISTER_TYPE(SpriteFade)

}  // namespace game
