#pragma once

namespace game {

// What the controller does with a registered cut-scene timeline: play, stop, time, duration and evaluate. The
// timeline registration component implements it over the engine's director.
class ITimelineDirector {
public:
    enum class PlayState { Paused = 0, Playing = 1 };

    virtual ~ITimelineDirector() = default;

    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual double GetTime() const = 0;
    virtual void SetTime(double t) = 0;
    virtual double GetDuration() const = 0;
    // Applies the current time to the timeline's tracks.
    virtual void Evaluate() = 0;
    // The director is stepped by its owner instead of the engine.
    virtual bool IsManualUpdate() const = 0;
    // Played and not stopped since (a paused timeline still plays); a timeline that ends stops itself.
    virtual bool IsPlaying() const = 0;
};

}  // namespace game
