/*
 * Builds tweens that move a material's colour, alpha or float property to an end value. Each
 * method hands Make a builder with a getter and a setter, and Make deals with null materials and
 * sets the target.
 */
#include "platform/tween/MaterialTweens.h"

#include "platform/engine/Log.h"
#include "platform/engine/Ref.h"

namespace engine {
namespace {

template <class Build>
Tween Make(Material* m, const char* what, Build&& build) {
    // A null material gives a warning and an empty Tween, and build is not called.
    if (!m) {
        Log::Warning(std::string("Tween ") + what + ": no material");
        return {};
    }
    return build(Ref<Material>(m)).SetTarget(m);
}

}  // namespace

Tween MaterialTweens::ColorTo(Material* m, Color end, float duration) {
    return Make(m, "ColorTo", [&](Ref<Material> r) {
        // The getter and setter copy what they use, because they run after this method has
        // returned; the builder around them runs at once and may capture by reference.
        return Tweens::To([r] { return r->color(); }, [r](Color c) { r->SetColor(c); }, end, duration);
    });
}

Tween MaterialTweens::ColorTo(Material* m, const std::string& property, Color end, float duration) {
    return Make(m, "ColorTo", [&](Ref<Material> r) {
        return Tweens::To([r, property] { return r->GetColor(property); },
                          [r, property](Color c) { r->SetColor(property, c); }, end, duration);
    });
}

Tween MaterialTweens::Fade(Material* m, float alpha, float duration) {
    return Make(m, "Fade", [&](Ref<Material> r) {
        return Tweens::To([r] { return r->color().a; },
                          [r](float a) {
                              // The colour is read afresh at each step, so red, green and blue set
                              // by other code meanwhile are kept.
                              Color c = r->color();
                              c.a = a;
                              r->SetColor(c);
                          },
                          alpha, duration);
    });
}

Tween MaterialTweens::Float(Material* m, const std::string& property, float end, float duration) {
    return Make(m, "Float", [&](Ref<Material> r) {
        return Tweens::To([r, property] { return r->GetFloat(property); },
                          [r, property](float v) { r->SetFloat(property, v); }, end, duration);
    });
}

}  // namespace engine
