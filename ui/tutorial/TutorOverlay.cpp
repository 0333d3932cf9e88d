/*
 * Changes only the alpha of the mask's material, at once or over time, by copying its colour,
 * setting that one channel and writing it back. Both entry points look the material up the same
 * way and accept a null layer or a layer without a mask.
 */
#include "ui/tutorial/TutorOverlay.h"

#include "platform/engine/Material.h"
#include "platform/tween/Tweens.h"
#include "ui/tutorial/UI_TutorLayer.h"

namespace game {

namespace {
engine::Ref<engine::Material> OverlayMaterial(UI_TutorLayer* l) {
    return l && l->MaskLayer_ ? l->MaskLayer_->material() : nullptr;
}
}  // namespace

void TutorOverlay::SetAlpha(UI_TutorLayer* l, float alpha) {
    if (auto m = OverlayMaterial(l)) {
        engine::Color c = m->color();
        c.a = alpha;
        m->SetColor(c);
    }
}

engine::Tween TutorOverlay::FadeTo(UI_TutorLayer* l, float alpha, float duration) {
    auto m = OverlayMaterial(l);
    // Still a tween, so a caller such as UI_TutorEnd can chain OnComplete without checking for a
    // mask.
    if (!m) return engine::Tweens::Interval(0);
    return engine::Tweens::To([m] { return m ? m->color().a : 0.0f; },
                              [m](float a) {
                                  if (!m) return;
                                  engine::Color c = m->color();
                                  c.a = a;
                                  m->SetColor(c);
                              },
                              alpha, duration);
}

}  // namespace game
