/*
 * Moves one property of a running emitter to a target, at once or over time, when the task
 * executes. OnExecute works out the target, then either writes it and finishes or starts a tween
 * that reads and writes through ReadField and WriteField. Derived tasks steer this through hooks
 * that select the random range, turn an absolute angle or name the subject. The description and
 * the reflected fields follow the same choice between integer and float parameters.
 */
#include "bullets/tasks/BulletEmitterPropertyChange.h"

#include "bullets/tasks/TaskFieldAttributes.h"
#include "platform/tween/Tweens.h"

#include <fmt/format.h>

namespace game {

namespace {

// The same `random` choice serves the relative target, the tween's start and its writes, so they
// all touch one field.
float ReadField(const BulletEmitterAsset* running, BulletEmitterProperty p, bool random) {
    return random ? BulletEmitterPropertyAccess::RandomValue(running, p)
                  : BulletEmitterPropertyAccess::Value(running, p);
}

void WriteField(BulletEmitterAsset* running, BulletEmitterProperty p, bool random, float v) {
    if (random)
        BulletEmitterPropertyAccess::SetRandomValue(running, p, v);
    else
        BulletEmitterPropertyAccess::SetValue(running, p, v);
}

}  // namespace

float BulletEmitterPropertyChange::getChangeValue(BulletEmitterProperty property) const {
    return BulletEmitterPropertyAccess::IsInt(property) ? static_cast<float>(mDestChangeInt_.value())
                                                        : mDestChangeFloat_.value();
}

void BulletEmitterPropertyChange::OnExecute() {
    const BulletEmitterProperty property = mChangeProperty_;
    const bool random = ChangesRandomRange();
    float target = getChangeValue(property);
    // A relative change adds the value found now: 30 with a change of 15 gives 45. It is fixed
    // before any delay, so later changes to the field do not move the target. The angle shift is
    // left to absolute targets.
    if (mRelativeChange_.value())
        target += ReadField(Running(), property, random);
    else if (property == BulletEmitterProperty::eEmitAngle_)
        target += AbsoluteAngleShift();

    // Read once here, so a tween that ends later sends the name as it stood at the start.
    const std::string event = finishEvent.value();
    // Without a duration no tween is made and the delay is not applied. The write comes before the
    // event, so its receivers find the new value.
    if (mDuration_.value() <= 0) {
        WriteField(Running(), property, random, target);
        SendEvent(event);
        EndAction(true);
        return;
    }
    // The tween can outlive this action, so it holds a Ref and its steps check it.
    const engine::Ref<BulletEmitter> emitter = agent();
    auto tween =
        engine::Tweens::To(
            // Through the running copy of each step: a reset replaces it.
            [emitter, property, random]() -> float {
                return emitter ? ReadField(emitter->mRunningBulletEmitterAsset_.get(), property, random) : 0.0f;
            },
            [emitter, property, random](float v) {
                if (emitter) WriteField(emitter->mRunningBulletEmitterAsset_.get(), property, random, v);
            },
            target, mDuration_.value())
            .SetDelay(delay.value())
            .SetEase(ease)
            .SetLink(emitter);
    // The event and the end of the action come as the tween starts; the tween then runs on by
    // itself.
    if (!waitFinish.value()) {
        SendEvent(event);
        EndAction(true);
        return;
    }
    tween.OnComplete(EndActionLater(event));
}

std::string BulletEmitterPropertyChange::InfoSubject() const {
    return "[" + getBulletEmitterPropertyName(mChangeProperty_) + "]";
}

// A zero duration reads as immediate and drops the easing, matching the untweened path of
// OnExecute.
std::string BulletEmitterPropertyChange::info() const {
    const std::string delayText = delay.value() > 0 ? fmt::format("延时{}秒后 ", delay.value()) : std::string();
    const std::string durationText = mDuration_.value() > 0 ? fmt::format("{}秒后 ", mDuration_.value()) : "立即";
    const std::string easeText = ease != engine::Ease::Unset && mDuration_.value() > 0
                                     ? "缓动[" + std::string(engine::Easing::Name(ease)) + "]"
                                     : std::string();
    const std::string how = fmt::format("{} {} {}", easeText, mRelativeChange_.value() ? "相对变化至" : "变化至",
                                        getChangeValue(mChangeProperty_));
    return fmt::format("改变发射器 {} 属性 {} {} {}", InfoSubject(), delayText, durationText, how);
}

void BulletEmitterPropertyChange::Reflect(engine::TypeBuilder<BulletEmitterPropertyChange>& t) {
    using C = BulletEmitterPropertyChange;
    t.Base<FSM_BulletEmitterAction_Base>();
    t.Field("mChangeProperty_", &C::mChangeProperty_)
        .With(Label("发射器属性:"), EnumValueDropDownAttribute("BulletEmitterPropertyNames"));
    // This field and the next share a label; the property's type decides which one is shown. The
    // conditions name static functions as strings, so renaming a function means changing the
    // strings too.
    t.Field("mDestChangeFloat_", &C::mDestChangeFloat_)
        .With(Label("目标变化值:"), HideIfAttribute("mChangeProperty_", "showIntProperty"));
    t.Field("mDestChangeInt_", &C::mDestChangeInt_)
        .With(Label("目标变化值:"), ShowIfAttribute("mChangeProperty_", "showIntProperty"));
    t.Field("mRelativeChange_", &C::mRelativeChange_).With(Label("是否相对变化:"));
    t.Field("mDuration_", &C::mDuration_).With(Label("变化时间:"), MinBBParameterValueAttribute(0));
    t.Field("delay", &C::delay).With(Label("延时时间:"), MinBBParameterValueAttribute(0));
    t.Field("ease", &C::ease).With(Label("缓动类型:"), ShowIfAttribute("mDuration_", "checkFunc"));
    t.Field("waitFinish", &C::waitFinish).With(Label("等待行为结束:"));
    t.Field("finishEvent", &C::finishEvent).With(Label("结束时调用事件名称:"));
}

}  // namespace game
