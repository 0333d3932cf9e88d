/*
 * Plays a timeline asset on a game object. Build turns the unmuted tracks into runs of clip
 * playables and a mixer; Advance or Evaluate then moves the time, reports the markers passed and
 * lets EvaluateAt set weights and call the behaviours, until Teardown ends the graph. Behaviours
 * and handlers may stop or rebuild the director from inside these calls. For that reason Build and
 * Teardown both raise generation_, and a loop that sees it change gives up its pass, while built_
 * is checked again after markers have been reported.
 */
#include "platform/anim/PlayableDirector.h"

#include "platform/anim/BoundObject.h"
#include "platform/anim/LiveList.h"
#include "platform/anim/SignalEmitter.h"
#include "platform/anim/SignalReceiver.h"
#include "platform/engine/EnumNames.h"
#include "platform/engine/GameCall.h"
#include "platform/engine/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

ENGINE_REGISTER_ENUM_NAMES(PlayableDirector::DirectorWrapMode, {{"Hold", PlayableDirector::DirectorWrapMode::Hold},
                                                                {"Loop", PlayableDirector::DirectorWrapMode::Loop},
                                                                {"None", PlayableDirector::DirectorWrapMode::None}});
ENGINE_REGISTER_ENUM_NAMES(PlayableDirector::DirectorUpdateMode,
                           {{"GameTime", PlayableDirector::DirectorUpdateMode::GameTime},
                            {"UnscaledGameTime", PlayableDirector::DirectorUpdateMode::UnscaledGameTime},
                            {"Manual", PlayableDirector::DirectorUpdateMode::Manual}});

namespace {

LiveList<PlayableDirector>& Directors() {
    // Order 40 puts timelines after particles (30) and before camera brains (50), which then see
    // what the timelines moved.
    static LiveList<PlayableDirector> list("timelines", 40, [](PlayableDirector& d) { d.AutoUpdate(); });
    return list;
}

}  // namespace

void PlayableDirector::Reflect(TypeBuilder<PlayableDirector>& t) {
    t.Property(
        "playableAsset", [](const PlayableDirector& d) { return d.asset_; },
        [](PlayableDirector& d, Ref<TimelineAsset> a) { d.SetPlayableAsset(a); });
    t.Field("playOnAwake", &PlayableDirector::playOnAwake);
    t.Field("extrapolationMode", &PlayableDirector::extrapolationMode);
    t.Field("timeUpdateMode", &PlayableDirector::timeUpdateMode);
    t.Field("initialTime", &PlayableDirector::initialTime);
    t.Field("bindings", &PlayableDirector::bindings_);
}

void PlayableDirector::OnEnable() {
    Directors().Add(this);
    if (playOnAwake) Play();
}

void PlayableDirector::OnDisable() {
    Directors().Remove(this);
    Stop();
}

void PlayableDirector::OnDestroy() {
    // Gives the behaviours of a graph that still stands their final calls, but raises no stopped
    // event.
    Teardown();
}

void PlayableDirector::SetPlayableAsset(const Ref<TimelineAsset>& asset) {
    if (asset == asset_) return;
    // Must come before the change: the runs and some behaviours hold plain pointers to the old
    // asset's tracks. Setting the same asset again leaves playback alone.
    Stop();
    asset_ = asset;
}

Object* PlayableDirector::GetGenericBinding(const TrackAsset* track) const {
    if (!track) return nullptr;
    // Bindings are matched by track name, not by track object, so tracks that share a name share
    // the first binding found.
    for (const DirectorBinding& b : bindings_)
        if (b.track == track->name) return b.target.get();
    return nullptr;
}

void PlayableDirector::SetGenericBinding(const TrackAsset* track, Object* target) {
    if (!track) return;
    for (DirectorBinding& b : bindings_)
        if (b.track == track->name) {
            b.target = target;
            return;
        }
    bindings_.push_back({track->name, target});
}

void PlayableDirector::ClearGenericBinding(const TrackAsset* track) {
    if (!track) return;
    std::erase_if(bindings_, [&](const DirectorBinding& b) { return b.track == track->name; });
}

bool PlayableDirector::Build() {
    // An existing graph is kept, which is how Play after Pause goes on from where it was.
    if (built_) return true;
    const TimelineAsset* asset = asset_.get();
    if (!asset || !asset->IsValid()) return false;
    GameObject* owner = gameObject();
    const double length = asset->duration();
    runs_.clear();
    for (const auto& track : asset->tracks) {
        // A muted track gets no run, so changing the flag affects its clips only at the next
        // build.
        if (!track || track->muted) continue;
        TrackRun run;
        run.track = track.get();
        for (const TimelineClip& clip : track->clips) {
            // Each clip gets a playable, even one without a behaviour, because EvaluateAt and the
            // mixers pair input i with clip i of the track.
            auto p = std::make_unique<Playable>(this, clip.asset ? clip.asset->CreatePlayable(*this, owner) : nullptr);
            p->Internal_SetDuration(clip.duration);
            run.inputs.push_back(std::move(p));
        }
        run.mixer = std::make_unique<Playable>(
            this, track->CreateTrackMixer(*this, owner, static_cast<int>(track->clips.size())));
        run.mixer->Internal_SetDuration(length);
        // The mixer keeps plain pointers. They stay valid when the run is moved into runs_, since
        // the playables are held through unique_ptr.
        for (auto& input : run.inputs) run.mixer->Internal_AddInput(input.get());
        runs_.push_back(std::move(run));
    }
    // Set before the start calls, so a behaviour that calls Play or Evaluate from OnGraphStart
    // finds this graph instead of building another.
    built_ = true;
    ++generation_;
    // Emit-once signals are remembered per build: looping doesn't bring them back, a rebuild does.
    emittedOnce_.clear();
    firstEvaluation_ = true;
    const int generation = generation_;
    for (std::size_t r = 0; r < runs_.size() && generation == generation_; ++r) {
        for (std::size_t i = 0; i < runs_[r].inputs.size() && generation == generation_; ++i)
            if (PlayableBehaviour* b = runs_[r].inputs[i]->behaviour())
                GameCall::Run(this, "OnGraphStart (clip behaviour)", [&] { b->OnGraphStart(*runs_[r].inputs[i]); });
        if (generation != generation_) break;
        if (PlayableBehaviour* b = runs_[r].mixer->behaviour())
            GameCall::Run(this, "OnGraphStart (clip behaviour)", [&] { b->OnGraphStart(*runs_[r].mixer); });
    }
    // False if a start call has stopped the director, so callers don't go on with a graph that is
    // gone.
    return built_;
}

void PlayableDirector::Teardown() {
    if (!built_) return;
    // Cleared before the callbacks, so a Stop from inside one of them doesn't tear down the same
    // graph again.
    built_ = false;
    ++generation_;
    // Callbacks below may rebuild; the old graph is ours until its stop calls are done.
    std::vector<TrackRun> runs = std::move(runs_);
    runs_.clear();
    for (TrackRun& run : runs) {
        for (auto& input : run.inputs) {
            PlayableBehaviour* b = input->behaviour();
            if (!b) continue;
            // A clip cut off in the middle still gets the pause that matches its play call, ahead
            // of its OnGraphStop.
            if (input->playing) {
                input->playing = false;
                GameCall::Run(this, "OnBehaviourPause (clip behaviour)",
                              [&] { b->OnBehaviourPause(*input, FrameData{}); });
            }
            GameCall::Run(this, "OnGraphStop (clip behaviour)", [&] { b->OnGraphStop(*input); });
        }
        if (PlayableBehaviour* b = run.mixer->behaviour())
            GameCall::Run(this, "OnGraphStop (clip behaviour)", [&] { b->OnGraphStop(*run.mixer); });
    }
}

void PlayableDirector::Play() {
    if (!Build()) return;
    // Checked after Build because a start call may itself have called Play; the played event then
    // isn't raised a second time.
    if (playing_) return;
    playing_ = true;
    played.InvokeGuarded("director played handler", this);
}

void PlayableDirector::Pause() {
    if (!playing_) return;
    playing_ = false;
    paused.InvokeGuarded("director paused handler", this);
}

void PlayableDirector::Resume() {
    // Unlike Play, it neither builds a graph nor raises an event, and does nothing on a stopped
    // director.
    if (built_ && !playing_) playing_ = true;
}

void PlayableDirector::Stop() {
    // Read first, since the lines below clear both flags. Stopping an idle director resets the
    // time but raises no event.
    const bool wasRunning = built_ || playing_;
    playing_ = false;
    Teardown();
    // Reset only after Teardown, so the time still holds the stopping point during the final
    // behaviour calls.
    time_ = initialTime;
    seek_ = false;
    if (wasRunning) stopped.InvokeGuarded("director stopped handler", this);
}

void PlayableDirector::SetTime(double t) {
    if (!std::isfinite(t)) return;
    time_ = std::max(0.0, t);
    // Only notes the jump. The next evaluation uses up the flag and doesn't report the markers
    // jumped over.
    seek_ = true;
}

void PlayableDirector::RebuildGraph() {
    const bool wasPlaying = playing_;
    Teardown();
    // The time and the playing state carry over, and no played or stopped event is raised.
    if (Build()) playing_ = wasPlaying;
}

void PlayableDirector::Evaluate() {
    if (!Build()) return;
    const bool seek = std::exchange(seek_, false);
    if (!seek) ReportMarkers(lastEvaluated_, time_, firstEvaluation_);
    lastEvaluated_ = time_;
    firstEvaluation_ = false;
    // A marker handler may have stopped the director. The step of 0 tells behaviours that no
    // timeline time has passed.
    if (built_) EvaluateAt(time_, 0, false);
}

void PlayableDirector::AutoUpdate() {
    if (!playing_ || timeUpdateMode == DirectorUpdateMode::Manual) return;
    Advance(timeUpdateMode == DirectorUpdateMode::UnscaledGameTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void PlayableDirector::Advance(double dt) {
    if (!std::isfinite(dt) || dt < 0 || !Build()) return;
    const double length = duration();
    const bool seek = std::exchange(seek_, false);
    // After a seek the step starts at the new time, so the stretch jumped over isn't reported. A
    // seek to 3 followed by a step of 0.1 covers the markers after 3 up to 3.1.
    const double from = seek ? time_ : lastEvaluated_;
    const bool includeFrom = seek || firstEvaluation_;
    double t = time_ + dt;
    firstEvaluation_ = false;
    const bool pastEnd = t >= length - 1e-5;  // the engine allows 1e-5 s between elapsed times and durations
    if (!pastEnd) {
        // Stored before the markers are reported, so a Stop or a SetTime made by a handler isn't
        // overwritten afterwards.
        time_ = t;
        lastEvaluated_ = t;
        ReportMarkers(from, t, includeFrom && !seek);
        if (built_) EvaluateAt(t, dt, false);
        return;
    }
    switch (extrapolationMode) {
        case DirectorWrapMode::Loop: {
            if (!seek) ReportMarkers(from, length, includeFrom);
            if (!built_) return;
            // With a length of 10, a time of 10.3 wraps to 0.3. A time within the tolerance below
            // 10 counts as a whole loop, and the max turns its tiny negative remainder into 0. An
            // empty timeline stays at 0.
            const double wrapped = length > 0 ? std::max(0.0, t - std::floor((t + 1e-5) / length) * length) : 0;
            time_ = wrapped;
            lastEvaluated_ = wrapped;
            ReportMarkers(0, wrapped, true);  // the markers of the new loop, from its start
            if (built_) EvaluateAt(wrapped, dt, false);
            return;
        }
        case DirectorWrapMode::Hold:
            // The director goes on playing and evaluates the end again each step. Markers at the
            // very end aren't repeated, as the next step starts at the length and excludes its
            // start.
            time_ = length;
            lastEvaluated_ = length;
            if (!seek) ReportMarkers(from, length, includeFrom);
            if (built_) EvaluateAt(length, dt, true);
            return;
        case DirectorWrapMode::None:
            time_ = length;
            lastEvaluated_ = length;
            if (!seek) ReportMarkers(from, length, includeFrom);
            // The last frame is evaluated before Stop, which then ends the graph and returns the
            // time to initialTime.
            if (built_) EvaluateAt(length, dt, true);
            Stop();
            return;
    }
}

void PlayableDirector::EvaluateAt(double t, double dt, bool atEnd) {
    const int generation = generation_;
    for (std::size_t r = 0; r < runs_.size() && generation == generation_; ++r) {
        TrackRun& run = runs_[r];
        // Looked up in every evaluation, so a changed binding takes effect without a rebuild.
        Object* output = GetGenericBinding(run.track);
        for (std::size_t i = 0; i < run.inputs.size() && generation == generation_; ++i) {
            Playable& input = *run.inputs[i];
            const TimelineClip& clip = run.track->clips[i];
            const float w = clip.Weight(t, atEnd);
            input.Internal_SetTime(clip.LocalTime(t));
            // Passed on even when the clip has no behaviour, since a mixer such as the audio
            // track's works from the weights alone.
            run.mixer->Internal_SetWeight(static_cast<int>(i), w);
            PlayableBehaviour* b = input.behaviour();
            if (!b) continue;
            const FrameData frame{dt, w, false, output};
            if (w > 0 && !input.playing) {
                // Set before the call: if OnBehaviourPlay stops the director, Teardown still sends
                // the matching pause.
                input.playing = true;
                GameCall::Run(this, "OnBehaviourPlay (clip behaviour)", [&] { b->OnBehaviourPlay(input, frame); });
            } else if (w <= 0 && input.playing) {
                // Cleared before the call, so a teardown from inside it doesn't pause the clip
                // twice.
                input.playing = false;
                GameCall::Run(this, "OnBehaviourPause (clip behaviour)", [&] { b->OnBehaviourPause(input, frame); });
            }
            // A clip that has just lost its weight gets the pause call but no frame calls.
            if (w <= 0 || generation != generation_) continue;
            GameCall::Run(this, "PrepareFrame (clip behaviour)", [&] { b->PrepareFrame(input, frame); });
            if (generation == generation_)
                GameCall::Run(this, "ProcessFrame (clip behaviour)", [&] { b->ProcessFrame(input, frame, output); });
        }
        if (generation != generation_) return;
        // The mixer comes after all its inputs, so it reads the times and weights of this
        // evaluation.
        run.mixer->Internal_SetTime(t);
        if (PlayableBehaviour* b = run.mixer->behaviour()) {
            const FrameData frame{dt, 1, false, output};
            GameCall::Run(this, "PrepareFrame (clip behaviour)", [&] { b->PrepareFrame(*run.mixer, frame); });
            if (generation == generation_)
                GameCall::Run(this, "ProcessFrame (clip behaviour)",
                              [&] { b->ProcessFrame(*run.mixer, frame, output); });
        }
    }
}

void PlayableDirector::ReportMarkers(double from, double to, bool includeFrom) {
    const TimelineAsset* asset = asset_.get();
    if (!asset || !built_) return;
    struct Due {
        const Marker* marker;
        const TrackAsset* track;
    };
    std::vector<Due> due;
    auto collect = [&](const std::vector<std::shared_ptr<Marker>>& list, const TrackAsset* track) {
        for (const auto& m : list) {
            if (!m) continue;
            // The start is normally excluded and the end included, so neighbouring steps report a
            // marker once: one at 1.5 belongs to the step from 1 to 1.5, not to the one from 1.5
            // to 2.
            const bool inside = (m->time > from || (includeFrom && m->time >= from)) && m->time <= to;
            const auto* signal = dynamic_cast<const SignalEmitter*>(m.get());
            // A retroactive signal that lies before the starting point also counts: with from and
            // initialTime both 5, one at 3 is due.
            const bool retro = includeFrom && signal && signal->retroactive && m->time < from && from == initialTime;
            if (inside || retro) due.push_back({m.get(), track});
        }
    };
    collect(asset->markers, nullptr);
    for (const auto& track : asset->tracks)
        if (track && !track->muted) collect(track->markers, track.get());
    // Markers at equal times keep the order of collection, the timeline's own before those of its
    // tracks.
    std::stable_sort(due.begin(), due.end(),
                     [](const Due& a, const Due& b) { return a.marker->time < b.marker->time; });
    const int generation = generation_;
    for (const Due& d : due) {
        // Changing the asset from a handler stops the director, after which these plain pointers
        // may no longer hold; the remaining markers are dropped.
        if (generation != generation_) return;
        Report(*d.marker, d.track);
    }
}

void PlayableDirector::Report(const Marker& m, const TrackAsset* track) {
    const auto* signal = dynamic_cast<const SignalEmitter*>(&m);
    if (signal && signal->emitOnce) {
        if (std::find(emittedOnce_.begin(), emittedOnce_.end(), &m) != emittedOnce_.end()) return;
        // Noted before the handlers run, so an evaluation started by one of them doesn't emit the
        // signal again.
        emittedOnce_.push_back(&m);
    }
    markerReached.InvokeGuarded("director markerReached handler", m, track);
    // Plain markers end here, and a signal is also dropped if the handler has just stopped the
    // director.
    if (!signal || !built_) return;
    // A track's signal goes to the object the track is bound to, and to nobody when it is unbound.
    // One on the timeline itself goes to the director's own object.
    GameObject* target = track ? BoundGameObject(GetGenericBinding(track)) : gameObject();
    if (SignalReceiver* receiver = target ? target->GetComponent<SignalReceiver>() : nullptr) {
        const std::string assetName = asset_ ? asset_->name() : std::string();
        receiver->Receive(signal->signal, {assetName, track ? std::string_view(track->name) : std::string_view()});
    }
}

}  // namespace engine

ENGINE_REGISTER_TYPE(engine::PlayableDirector)
