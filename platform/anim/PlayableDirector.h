#pragma once

#include "platform/anim/Playable.h"
#include "platform/anim/TimelineAsset.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// A track's output bound to an object, by the track's (stream) name.
struct DirectorBinding {
    std::string track;
    Ref<Object> target;

    static void Reflect(TypeBuilder<DirectorBinding>& t) {
        t.Field("track", &DirectorBinding::track);
        t.Field("target", &DirectorBinding::target);
    }
};

// Plays a timeline on its object. Time is the running sum of frame deltas (scaled, unscaled, or
// set by hand in Manual mode) and advances in the animation step; each evaluation gives every
// clip its weight and calls the clip behaviours and track mixers, and reports the markers that
// playback passed since the last evaluation. Setting the time applies at the next evaluation and
// reports no marker it skipped; a loop re-arms the markers (but emit-once signals).
class PlayableDirector : public Behaviour {
public:
    enum class DirectorWrapMode { Hold = 0, Loop = 1, None = 2 };
    enum class DirectorUpdateMode { GameTime = 1, UnscaledGameTime = 2, Manual = 3 };
    enum class PlayState { Paused = 0, Playing = 1 };

    bool playOnAwake = true;
    DirectorWrapMode extrapolationMode = DirectorWrapMode::None;
    DirectorUpdateMode timeUpdateMode = DirectorUpdateMode::GameTime;
    double initialTime = 0;

    Ref<TimelineAsset> playableAsset() const { return asset_; }
    // Stops what plays; the next Play builds a graph of the new timeline.
    void SetPlayableAsset(const Ref<TimelineAsset>& asset);

    // Builds the graph if needed (graph start) and plays from the current time; a paused director
    // resumes. A damaged timeline does not play.
    void Play();
    void Pause();
    void Resume();
    // Ends the run: graph stop, time back to `initialTime`.
    void Stop();
    // Evaluates the graph at the current time now (building it if needed).
    void Evaluate();
    // Moves the time on by `deltaTime` as playback does (wrap mode, markers passed) and evaluates:
    // the way to drive a Manual director frame by frame. SetTime + Evaluate is a jump instead.
    void Advance(double deltaTime);
    void RebuildGraph();

    double time() const { return time_; }
    void SetTime(double t);
    double duration() const { return asset_ ? asset_->duration() : 0; }
    PlayState state() const { return playing_ ? PlayState::Playing : PlayState::Paused; }
    // A graph has been built and not stopped.
    bool IsGraphValid() const { return built_; }

    // Outputs of the timeline, and what each is bound to.
    std::vector<PlayableBinding> outputs() const { return asset_ ? asset_->outputs() : std::vector<PlayableBinding>{}; }
    Object* GetGenericBinding(const TrackAsset* track) const;
    void SetGenericBinding(const TrackAsset* track, Object* target);
    void ClearGenericBinding(const TrackAsset* track);

    Event<PlayableDirector*> played;
    Event<PlayableDirector*> paused;
    Event<PlayableDirector*> stopped;
    // Every marker playback passes (signals too), with the track it is on (null: the timeline's).
    Event<const Marker&, const TrackAsset*> markerReached;

    // The animation step's.
    void AutoUpdate();

    static void Reflect(TypeBuilder<PlayableDirector>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct TrackRun {
        const TrackAsset* track = nullptr;
        std::unique_ptr<Playable> mixer;
        std::vector<std::unique_ptr<Playable>> inputs;
    };
    bool Build();
    void Teardown();
    void EvaluateAt(double t, double dt, bool atEnd);
    void ReportMarkers(double from, double to, bool includeFrom);
    void Report(const Marker& m, const TrackAsset* track);

    Ref<TimelineAsset> asset_;
    std::vector<DirectorBinding> bindings_;
    std::vector<TrackRun> runs_;
    std::vector<const Marker*> emittedOnce_;  // emit-once signals raised in this run
    bool built_ = false;
    bool playing_ = false;
    bool seek_ = false;
    double time_ = 0;
    double lastEvaluated_ = 0;
    bool firstEvaluation_ = true;
    int generation_ = 0;  // counts graph builds and teardowns, so callbacks that stop the director are seen
};

}  // namespace engine
