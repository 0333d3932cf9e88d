#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/TypeRegistry.h"

#include <string>
#include <vector>

namespace engine {

class ParticleSystemRenderer;

enum class ParticleSystemStopAction { None = 0, Disable = 1, Destroy = 2, Callback = 3 };
enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };

// A named moment of an effect's playback.
struct ParticleSystemEvent {
    float time = 0;
    std::string name;

    static void Reflect(TypeBuilder<ParticleSystemEvent>& t) {
        t.Field("time", &ParticleSystemEvent::time);
        t.Field("name", &ParticleSystemEvent::name);
    }
};

// A particle effect, headless: playback time, emission and the end of the effect, nothing drawn.
// It emits for `duration` seconds (again and again when looping); once emission has ended its
// particles live `startLifetime` seconds more, and then the effect has stopped: the stop action
// runs (Callback sends the message "stopped" to the object's behaviours). Events fire as playback
// passes their time, in time order, each once per play and per loop. Advances in the animation
// step on scaled time (real time with `useUnscaledTime`) × `simulationSpeed`.
class ParticleSystem : public Behaviour {
public:
    struct MainModule {
        float duration = 5;
        bool loop = true;
        bool playOnAwake = true;
        float startDelay = 0;
        float startLifetime = 0;
        float simulationSpeed = 1;
        bool useUnscaledTime = false;
        ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;

        static void Reflect(TypeBuilder<MainModule>& t);
    };
    MainModule main;
    std::vector<ParticleSystemEvent> events;

    // Starts (from the beginning unless paused) this system and, with `withChildren`, those below.
    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    // Removes the particles alive now (a system that no longer emits has then stopped).
    void Clear(bool withChildren = true);
    // Stop, clear and play again from the start.
    void Restart(bool withChildren = true);

    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    bool isStopped() const { return state_ == State::Stopped; }
    bool isEmitting() const { return isPlaying() && emitting_; }
    // Playing or paused with emission or particles left.
    bool IsAlive() const { return state_ != State::Stopped; }

    // Seconds into the current loop (held at the duration once a non-looping one ends).
    float time() const { return static_cast<float>(time_); }
    // Moves playback; events between the old and new time are not fired.
    void SetTime(float t);

    ParticleSystemRenderer* renderer() const;

    Event<const std::string&> eventReached;

    // The animation step's.
    void Advance();
    void Advance(double dt);

    static void Reflect(TypeBuilder<ParticleSystem>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class State { Stopped, Playing, Paused };
    template <class F>
    void ForTree(bool withChildren, F&& f);
    void Fire(double from, double to, bool includeFrom);
    void Ended();

    State state_ = State::Stopped;
    bool emitting_ = false;
    bool firstStep_ = true;
    double time_ = 0;
    double delayLeft_ = 0;
    double lifeLeft_ = 0;  // after emission: seconds until the last particle dies
};

}  // namespace engine
