/*
 * Turns the component's settings into one tween on its own transform and keeps the handle in
 * tween_. Build does the work: it notes the transform's local pose the first time, picks a factory
 * by animationType, applies the shared settings and stores the result. Start, Play and Restart can
 * all reach it, while Pause, Kill and OnDestroy only act on the stored handle. Restart relies on
 * the pose that the first Build noted.
 */
#include "platform/tween/TweenAnimation.h"

#include "platform/engine/EnumNames.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/tween/TransformTweens.h"

#include <array>
#include <functional>

namespace engine {

namespace {
using Kind = TweenAnimation::AnimationType;
}  // namespace

ENGINE_REGISTER_ENUM_NAMES(Kind, {{"None", Kind::None},
                                  {"Move", Kind::Move},
                                  {"LocalMove", Kind::LocalMove},
                                  {"Rotate", Kind::Rotate},
                                  {"LocalRotate", Kind::LocalRotate},
                                  {"Scale", Kind::Scale},
                                  {"PunchPosition", Kind::PunchPosition},
                                  {"PunchRotation", Kind::PunchRotation},
                                  {"PunchScale", Kind::PunchScale},
                                  {"ShakePosition", Kind::ShakePosition},
                                  {"ShakeRotation", Kind::ShakeRotation}});

void TweenAnimation::Reflect(TypeBuilder<TweenAnimation>& t) {
    t.Field("animationType", &TweenAnimation::animationType);
    t.Field("endValueV3", &TweenAnimation::endValueV3);
    t.Field("duration", &TweenAnimation::duration);
    t.Field("delay", &TweenAnimation::delay);
    t.Field("easeType", &TweenAnimation::easeType);
    t.Field("useCurve", &TweenAnimation::useCurve);
    t.Field("easeCurve", &TweenAnimation::easeCurve);
    t.Field("loops", &TweenAnimation::loops);
    t.Field("loopType", &TweenAnimation::loopType);
    t.Field("id", &TweenAnimation::id);
    t.Field("isRelative", &TweenAnimation::isRelative);
    t.Field("isFrom", &TweenAnimation::isFrom);
    t.Field("isIndependentUpdate", &TweenAnimation::isIndependentUpdate);
    t.Field("autoPlay", &TweenAnimation::autoPlay);
    t.Field("autoKill", &TweenAnimation::autoKill);
    t.Field("vibrato", &TweenAnimation::vibrato);
    t.Field("elasticity", &TweenAnimation::elasticity);
    t.Field("randomness", &TweenAnimation::randomness);
}

void TweenAnimation::Start() {
    Build();
}

void TweenAnimation::OnDestroy() {
    tween_.Kill();
}

void TweenAnimation::Play() {
    // Builds when the handle tests false, for instance before Start has run. A tween built here
    // starts from wherever the transform stands now, unlike Restart, which puts the first pose
    // back.
    if (!tween_) Build();
    tween_.Play();
}

void TweenAnimation::Pause() {
    tween_.Pause();
}

void TweenAnimation::Kill(bool complete) {
    tween_.Kill(complete);
}

void TweenAnimation::Restart() {
    tween_.Kill();
    // Before the first Build there is nothing to put back; that Build then notes the current pose
    // itself.
    if (captured_) {
        Transform* t = transform();
        t->SetLocalPosition(startPosition_);
        t->SetLocalRotation(startRotation_);
        t->SetLocalScale(startScale_);
    }
    Build();
    // Needed even after Build, which leaves the tween paused when autoPlay is off.
    tween_.Play();
}

void TweenAnimation::Build() {
    Transform* t = transform();
    if (!t) return;
    // Noted once, so later builds keep the first pose: with a start at x = 0 and an object now at
    // x = 5, Restart still goes back to 0.
    if (!captured_) {
        startPosition_ = t->localPosition();
        startRotation_ = t->localRotation();
        startScale_ = t->localScale();
        captured_ = true;
    }
    using Factory = std::function<Tween(TweenAnimation&, Transform*)>;
    // Indexed by the enum's number, so the order must follow AnimationType: LocalMove is 2 and
    // takes the third entry. A new type needs its entry at the matching position and a larger
    // array size.
    static const std::array<Factory, 11> kFactories = {{
        nullptr,
        [](TweenAnimation& a, Transform* x) { return TransformTweens::Move(x, a.endValueV3, a.duration); },
        [](TweenAnimation& a, Transform* x) { return TransformTweens::LocalMove(x, a.endValueV3, a.duration); },
        [](TweenAnimation& a, Transform* x) { return TransformTweens::Rotate(x, a.endValueV3, a.duration); },
        [](TweenAnimation& a, Transform* x) { return TransformTweens::LocalRotate(x, a.endValueV3, a.duration); },
        [](TweenAnimation& a, Transform* x) { return TransformTweens::Scale(x, a.endValueV3, a.duration); },
        [](TweenAnimation& a, Transform* x) {
            return TransformTweens::PunchPosition(x, a.endValueV3, a.duration, a.vibrato, a.elasticity);
        },
        [](TweenAnimation& a, Transform* x) {
            return TransformTweens::PunchRotation(x, a.endValueV3, a.duration, a.vibrato, a.elasticity);
        },
        [](TweenAnimation& a, Transform* x) {
            return TransformTweens::PunchScale(x, a.endValueV3, a.duration, a.vibrato, a.elasticity);
        },
        [](TweenAnimation& a, Transform* x) {
            return TransformTweens::ShakePosition(x, a.duration, a.endValueV3, a.vibrato, a.randomness);
        },
        [](TweenAnimation& a, Transform* x) {
            return TransformTweens::ShakeRotation(x, a.duration, a.endValueV3, a.vibrato, a.randomness);
        },
    }};
    auto index = static_cast<size_t>(animationType);
    // None stops at the null entry; an out-of-range number, including a negative one that the cast
    // makes huge, stops at the size test. tween_ is then left as it was.
    if (index >= kFactories.size() || !kFactories[index]) return;
    // Depends on the punches and shakes being numbered last, 6 to 10; a type added after them
    // would count as one too.
    bool offsets = animationType >= AnimationType::PunchPosition;
    Tween built = kFactories[index](*this, t);
    built.SetDelay(delay).SetLoops(loops, loopType).SetAutoKill(autoKill).SetUpdate(isIndependentUpdate);
    if (!id.empty()) built.SetId(id);
    // Ease, isRelative and isFrom have no effect on punches and shakes.
    if (!offsets) {
        if (useCurve) {
            built.SetEase(easeCurve);
        } else {
            built.SetEase(easeType);
        }
        built.SetRelative(isRelative);
        if (isFrom) built.From();
    }
    if (!autoPlay) built.Pause();
    tween_ = built;
}

}  // namespace engine

ENGINE_REGISTER_TYPE(engine::TweenAnimation)
