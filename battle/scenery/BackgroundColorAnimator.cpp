/*
 * Blends the background material's colour settings from one ModifyValue to another over time. The
 * blend lives in a single static Shared record, so the static setters start it for all animators,
 * and each Update writes the current mix to its own _material and moves the shared clock on.
 * Public entry points take the one mutex before they touch the record, and the getters hand back
 * copies.
 */
#include "battle/scenery/BackgroundColorAnimator.h"

#include "platform/engine/Mathf.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"

namespace game {

namespace {

BackgroundColorAnimator::ModifyValue Lerp(const BackgroundColorAnimator::ModifyValue& a,
                                          const BackgroundColorAnimator::ModifyValue& b, float u) {
    BackgroundColorAnimator::ModifyValue v;
    v.Temperature = engine::Mathf::Lerp(a.Temperature, b.Temperature, u);
    v.Tint = engine::Mathf::Lerp(a.Tint, b.Tint, u);
    // The hue jumps to the target at once.
    v.Hue = b.Hue;
    v.Saturation = engine::Mathf::Lerp(a.Saturation, b.Saturation, u);
    v.Contrast = engine::Mathf::Lerp(a.Contrast, b.Contrast, u);
    const engine::Color from(a.MaskColor);
    const engine::Color to(b.MaskColor);
    // The mask is mixed by hand, so the fraction is clamped here.
    v.MaskColor = engine::Color32(from + (to - from) * engine::Mathf::Clamp01(u));
    return v;
}

}  // namespace

// Callers must already hold lockObj(), since the returned reference is used without further
// locking.
BackgroundColorAnimator::Shared& BackgroundColorAnimator::S() {
    static Shared s;
    return s;
}

// The mutex is not recursive: code that holds it must not call the getters or setters here, or it
// deadlocks.
std::mutex& BackgroundColorAnimator::lockObj() {
    static std::mutex m;
    return m;
}

BackgroundColorAnimator::ModifyValue BackgroundColorAnimator::target() {
    std::lock_guard guard(lockObj());
    return S().target;
}

BackgroundColorAnimator::ModifyValue BackgroundColorAnimator::previous() {
    std::lock_guard guard(lockObj());
    return S().previous;
}

float BackgroundColorAnimator::animaDuration() {
    std::lock_guard guard(lockObj());
    return S().animaDuration;
}

float BackgroundColorAnimator::deltaTime() {
    std::lock_guard guard(lockObj());
    return S().deltaTime;
}

bool BackgroundColorAnimator::bRunning() {
    std::lock_guard guard(lockObj());
    return S().bRunning;
}

void BackgroundColorAnimator::SetValueOfAnimation(const ModifyValue& to, float duration) {
    std::lock_guard guard(lockObj());
    Shared& s = S();
    // The new blend starts from the old target, even if the old blend was still on its way there.
    s.previous = s.target;
    s.target = to;
    s.animaDuration = duration;
    s.deltaTime = 0;
    s.bRunning = true;
}

void BackgroundColorAnimator::SetValueOfAnimation(const ModifyValue& from, const ModifyValue& to, float duration) {
    std::lock_guard guard(lockObj());
    Shared& s = S();
    s.previous = from;
    s.target = to;
    s.animaDuration = duration;
    s.deltaTime = 0;
    s.bRunning = true;
}

void BackgroundColorAnimator::Apply(const ModifyValue& v, engine::Material& material) {
    material.SetFloat("_Temperature", v.Temperature);
    material.SetFloat("_Hue", v.Hue);
    material.SetFloat("_Saturation", v.Saturation);
    material.SetFloat("_Contrast", v.Contrast);
    material.SetFloat("_Tint", v.Tint);
    material.SetColor("_MaskColor", engine::Color(v.MaskColor));
}

void BackgroundColorAnimator::Update() {
    engine::Material* material = _material.get();
    // An animator without a material neither draws nor advances the shared clock.
    if (!material) return;
    std::lock_guard guard(lockObj());
    Shared& s = S();
    if (!s.bRunning) return;
    // A blend of no length ends at once.
    if (s.animaDuration > 0 && s.deltaTime <= s.animaDuration) {
        // The mix is applied before the clock moves, so the first step shows the start value. With
        // a duration of 1 and steps of 0.25, five steps show 0, 0.25, 0.5, 0.75 and 1, and the
        // sixth ends the blend.
        Apply(Lerp(s.previous, s.target, s.deltaTime / s.animaDuration), *material);
        s.deltaTime += engine::Time::deltaTime();
        return;
    }
    s.bRunning = false;
    Apply(s.target, *material);
    s.deltaTime = 0;
}

void BackgroundColorAnimator::Internal_Reset() {
    std::lock_guard guard(lockObj());
    // Back to the default values with no blend running.
    S() = Shared{};
}

void BackgroundColorAnimator::ModifyValue::Reflect(engine::TypeBuilder<ModifyValue>& t) {
    t.Field("Temperature", &ModifyValue::Temperature);
    t.Field("Tint", &ModifyValue::Tint);
    t.Field("Hue", &ModifyValue::Hue);
    t.Field("Saturation", &ModifyValue::Saturation);
    t.Field("Contrast", &ModifyValue::Contrast);
}

void BackgroundColorAnimator::Reflect(engine::TypeBuilder<BackgroundColorAnimator>& t) {
    t.Field("_material", &BackgroundColorAnimator::_material);
}

ENGINE_REGISTER_TYPE(BackgroundColorAnimator)

}  // namespace game

ENGINE_RESET_HOOK(&game::BackgroundColorAnimator::Internal_Reset)
