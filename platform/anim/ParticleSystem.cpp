/*
 * Keeps the clock of a particle effect and reports its events and its end. Enabled systems sit in
 * a shared list whose tick calls Advance, which uses up the start delay, then runs emission with
 * Fire for the events passed, then counts down the remaining particle life until Ended runs the
 * stop action. The public controls mostly just change the state that the next Advance reads. Event
 * handlers and messages run in the middle of a step and may stop or pause the system, so the state
 * is checked again after them.
 */
#include "platform/anim/ParticleSystem.h"

#include "platform/anim/LiveList.h"
#include "platform/anim/ParticleSystemRenderer.h"
#include "platform/engine/EnumNames.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

ENGINE_REGISTER_ENUM_NAMES(ParticleSystemStopAction, {{"None", ParticleSystemStopAction::None},
                                                      {"Disable", ParticleSystemStopAction::Disable},
                                                      {"Destroy", ParticleSystemStopAction::Destroy},
                                                      {"Callback", ParticleSystemStopAction::Callback}});

namespace {

LiveList<ParticleSystem>& Systems() {
    static LiveList<ParticleSystem> list("particles", 30, [](ParticleSystem& p) { p.Advance(); });
    return list;
}

}  // namespace

void ParticleSystem::MainModule::Reflect(TypeBuilder<MainModule>& t) {
    t.Field("duration", &MainModule::duration);
    t.Field("loop", &MainModule::loop);
    t.Field("playOnAwake", &MainModule::playOnAwake);
    t.Field("startDelay", &MainModule::startDelay);
    t.Field("startLifetime", &MainModule::startLifetime);
    t.Field("simulationSpeed", &MainModule::simulationSpeed);
    t.Field("useUnscaledTime", &MainModule::useUnscaledTime);
    t.Field("stopAction", &MainModule::stopAction);
}

void ParticleSystem::Reflect(TypeBuilder<ParticleSystem>& t) {
    t.Field("main", &ParticleSystem::main);
    t.Field("events", &ParticleSystem::events);
}

template <class F>
void ParticleSystem::ForTree(bool withChildren, F&& f) {
    if (!withChildren) return f(*this);
    for (ParticleSystem* p : GetComponentsInChildren<ParticleSystem>(true)) f(*p);
}

void ParticleSystem::OnEnable() {
    Systems().Add(this);
    // A pooled effect plays again on each activation.
    if (main.playOnAwake) {
        // A paused state would make Play resume; Stopped makes it start from the beginning. Only
        // this system is started, as those below have an OnEnable and a playOnAwake of their own.
        state_ = State::Stopped;
        Play(false);
    }
}

void ParticleSystem::OnDisable() {
    Systems().Remove(this);
    // Set directly, not through Ended, so disabling the object doesn't run the stop action.
    state_ = State::Stopped;
    emitting_ = false;
}

void ParticleSystem::Play(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& p) {
        // Resuming keeps the time, the remaining delay and the emission as they were at the pause.
        if (p.state_ == State::Paused) {
            p.state_ = State::Playing;
            return;
        }
        if (p.state_ == State::Playing) return;
        p.state_ = State::Playing;
        p.emitting_ = true;
        // Lets the first step include its own start, without which an event at time 0 would be
        // passed over.
        p.firstStep_ = true;
        p.time_ = 0;
        p.delayLeft_ = std::max(0.0f, p.main.startDelay);
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& p) {
        if (p.state_ == State::Playing) p.state_ = State::Paused;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForTree(withChildren, [behavior](ParticleSystem& p) {
        if (p.state_ == State::Stopped) return;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) return p.Ended();
        // The countdown starts only while emission is on, so a second Stop doesn't prolong the
        // particles' life. With a startLifetime of 2 the effect stays alive 2 more seconds.
        if (p.emitting_) {
            p.emitting_ = false;
            p.lifeLeft_ = std::max(0.0f, p.main.startLifetime);
        }
        // Advance ignores a paused system, so it has to play again for its last particles to run
        // out.
        if (p.state_ == State::Paused) p.state_ = State::Playing;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& p) {
        if (p.state_ != State::Stopped && !p.emitting_) p.Ended();
    });
}

void ParticleSystem::Restart(bool withChildren) {
    // Stopping by state alone runs no stop action, and it makes Play begin anew instead of
    // resuming a paused system.
    ForTree(withChildren, [](ParticleSystem& p) { p.state_ = State::Stopped; });
    Play(withChildren);
}

void ParticleSystem::SetTime(float t) {
    if (!std::isfinite(t)) return;
    time_ = std::clamp(static_cast<double>(t), 0.0, static_cast<double>(std::max(0.0f, main.duration)));
    // The new time counts as already passed: after SetTime(2) an event at exactly 2 doesn't fire
    // in this loop.
    firstStep_ = false;
}

ParticleSystemRenderer* ParticleSystem::renderer() const {
    return GetComponent<ParticleSystemRenderer>();
}

void ParticleSystem::Advance() {
    Advance(main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void ParticleSystem::Fire(double from, double to, bool includeFrom) {
    std::vector<const ParticleSystemEvent*> due;
    for (const ParticleSystemEvent& e : events)
        // Within 1e-6 s, so that sums of frame times meet the times they add up to.
        if ((e.time > from + 1e-6 || (includeFrom && e.time >= from - 1e-6)) && e.time <= to + 1e-6) due.push_back(&e);
    // Stable, so events with equal times fire in the order of the list.
    std::stable_sort(due.begin(), due.end(), [](auto* a, auto* b) { return a->time < b->time; });
    for (const ParticleSystemEvent* e : due) {
        const std::string name = e->name;  // a handler may change the list
        eventReached.InvokeGuarded("particle eventReached handler", name);
        // The handler may have destroyed, stopped or paused this system, and the rest of the due
        // events are then dropped. The qualified name asks whether the object exists, whereas the
        // member IsAlive asks about playback.
        if (!engine::IsAlive(this) || state_ != State::Playing) return;
        gameObject()->SendMessage(name, {}, SendMessageOptions::DontRequireReceiver);
        if (state_ != State::Playing) return;
    }
}

void ParticleSystem::Advance(double dt) {
    if (state_ != State::Playing || !std::isfinite(dt) || dt < 0) return;
    // Scaled before the delay is taken off, so at speed 2 a start delay of 1 s takes half a
    // second.
    dt *= std::max(0.0f, main.simulationSpeed);
    if (delayLeft_ > 0) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0) return;
        // What the delay didn't use goes into playback: with 0.1 s left and a step of 0.25 s, the
        // effect advances by 0.15 s.
        dt = -delayLeft_;
        delayLeft_ = 0;
    }
    if (!emitting_) {
        lifeLeft_ -= dt;
        if (lifeLeft_ <= 1e-9) Ended();
        return;
    }
    const double d = std::max(0.0f, main.duration);
    const double before = time_;
    // Cleared before any handler runs, so only the first step after a start includes its
    // beginning.
    const bool includeFrom = std::exchange(firstStep_, false);
    double after = time_ + dt;
    if (after < d - 1e-5) {  // the engine allows 1e-5 s between elapsed times and durations
        time_ = after;
        Fire(before, after, includeFrom);
        return;
    }
    Fire(before, d, includeFrom);
    if (state_ != State::Playing) return;
    // With a duration of 5, a step from 4.9 to 5.2 fires the events up to 5, then wraps to 0.2 and
    // fires those from 0 to 0.2. A sum just short of 5 counts as a full loop, and the max keeps
    // the tiny negative remainder at 0. A duration of 0 can't loop and ends below.
    if (main.loop && d > 0) {
        // Each loop fires its events again.
        after = std::max(0.0, after - std::floor((after + 1e-5) / d) * d);
        time_ = after;
        Fire(0, after, true);
        return;
    }
    time_ = d;
    emitting_ = false;
    // The overshoot already belongs to the particles' remaining life: at 5.3 with a duration of 5
    // and a lifetime of 2, 1.7 s are left.
    lifeLeft_ = std::max(0.0f, main.startLifetime) - (after - d);
    if (lifeLeft_ <= 1e-9) Ended();
}

void ParticleSystem::Ended() {
    // The state changes before the action runs, so an action that leads back here finds the system
    // stopped and doesn't run twice.
    const bool wasAlive = state_ != State::Stopped;
    state_ = State::Stopped;
    emitting_ = false;
    if (!wasAlive) return;
    switch (main.stopAction) {
        case ParticleSystemStopAction::None:
            break;
        case ParticleSystemStopAction::Disable:
            gameObject()->SetActive(false);
            break;
        case ParticleSystemStopAction::Destroy:
            Object::Destroy(gameObject());
            break;
        case ParticleSystemStopAction::Callback:
            gameObject()->SendMessage("stopped", {}, SendMessageOptions::DontRequireReceiver);
            break;
    }
}

}  // namespace engine

ENGINE_REGISTER_TYPE(engine::ParticleSystem)
