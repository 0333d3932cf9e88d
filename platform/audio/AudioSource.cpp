/*
 * Simulates playback without producing sound: a source keeps a position in its clip and a list of
 * remaining one-shot times, and reports its calls to the audio log. Play and PlayOneShot put the
 * source on a shared list, and a system in the animation phase of the frame advances the listed
 * sources by unscaled time. A source that was never started is not on the list and costs nothing
 * per frame.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioLog.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeRegistry.h"

#include <algorithm>
#include <cmath>

ENGINE_REGISTER_TYPE(engine::AudioSource)

namespace engine {
namespace {

// Live sources by ref; the system that advances them is registered on first use and survives resets.
std::vector<Ref<AudioSource>>& Sources() {
    static std::vector<Ref<AudioSource>> sources = [] {
        Runtime::AddSystem(FramePhase::Animation, "audio", [] {
            auto& list = Sources();
            // Refs to destroyed sources read as null and are dropped before the list is walked.
            list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<AudioSource>& s) { return !s; }),
                       list.end());
            double dt = Time::unscaledDeltaTime();
            for (std::size_t i = 0; i < list.size(); ++i)
                if (AudioSource* s = list[i].get()) s->Advance(dt);
        });
        Runtime::AddResetHook([] { Sources().clear(); });
        return std::vector<Ref<AudioSource>>{};
    }();
    return sources;
}

// Adds a source once. A duplicate would be advanced twice per frame and play at double speed.
void Track(AudioSource* s) {
    auto& list = Sources();
    Ref<AudioSource> r(s);
    if (std::find(list.begin(), list.end(), r) == list.end()) list.push_back(r);
}

std::string ClipName(const Ref<AudioClip>& c) {
    return c ? c->name() : std::string();
}

}  // namespace

void AudioSource::SetClip(const Ref<AudioClip>& c) {
    // Setting the current clip again leaves playback alone; another clip stops and rewinds it.
    // One-shots go on either way.
    if (c == clip_) return;
    clip_ = c;
    playing_ = false;
    paused_ = false;
    time_ = 0;
}

void AudioSource::SetVolume(float v) {
    volume_ = std::clamp(v, 0.0f, 1.0f);
}

float AudioSource::EffectiveVolume() const {
    return mute_ ? 0.0f : volume_ * AudioListener::volume();
}

// Logs a warning and answers true when the source is disabled or inactive. Callers ask before they
// record, so a refused call does not reach the log.
bool AudioSource::RefusesCall(const char* call) const {
    if (isActiveAndEnabled()) return false;
    Log::Warning(std::string("AudioSource.") + call + ": can not play a disabled audio source");
    return true;
}

void AudioSource::Play() {
    if (RefusesCall("Play")) return;
    Track(this);
    AudioLog::Record(GetInstanceID(), "Play", ClipName(clip_));
    // Without a clip the call is still recorded, but the source does not count as playing.
    playing_ = static_cast<bool>(clip_);
    paused_ = false;
    time_ = 0;
}

void AudioSource::Pause() {
    if (!playing_) return;
    AudioLog::Record(GetInstanceID(), "Pause", ClipName(clip_));
    playing_ = false;
    paused_ = true;
}

void AudioSource::UnPause() {
    // The paused check comes first, so a source that was not paused gives no warning even when
    // disabled.
    if (!paused_ || RefusesCall("UnPause")) return;
    AudioLog::Record(GetInstanceID(), "UnPause", ClipName(clip_));
    playing_ = true;
    paused_ = false;
}

void AudioSource::Stop() {
    // Recorded even when nothing plays, and allowed on a disabled source.
    AudioLog::Record(GetInstanceID(), "Stop", ClipName(clip_));
    playing_ = false;
    paused_ = false;
    time_ = 0;
    oneShots_.clear();
}

void AudioSource::PlayOneShot(const Ref<AudioClip>& oneShot, float volumeScale) {
    if (!oneShot) {
        Log::Warning("AudioSource.PlayOneShot: no clip");
        return;
    }
    if (RefusesCall("PlayOneShot")) return;
    (void)volumeScale;
    Track(this);
    AudioLog::Record(GetInstanceID(), "PlayOneShot", oneShot->name());
    // Only the length is kept, so the countdown does not depend on the clip afterwards.
    oneShots_.push_back(oneShot->length());
}

void AudioSource::Advance(double realSeconds) {
    if (!isActiveAndEnabled() || AudioListener::pause()) return;
    // The sign of the pitch is dropped, so a negative pitch still moves forward; a pitch of 0
    // holds the position.
    double step = realSeconds * std::fabs(pitch_);
    // One-shots count down before the playing check, so they run out even while the main clip is
    // paused or stopped.
    for (double& left : oneShots_) left -= step;
    oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(), [](double left) { return left <= 1e-9; }),
                    oneShots_.end());
    if (!playing_) return;
    if (!clip_) {
        playing_ = false;
        return;
    }
    double length = clip_->length();
    time_ += step;
    // The margin absorbs rounding: thirty steps of 1/30 s may sum to just under 1 and must still
    // end a 1 s clip.
    if (time_ + 1e-9 < length) return;
    // The overshoot carries into the next round: 1.2 s in a 0.5 s clip becomes 0.2. A clip of
    // length 0 can not loop, as fmod by 0 gives NaN, so it ends instead.
    if (loop_ && length > 0) {
        time_ = std::fmod(time_, length);
        return;
    }
    time_ = 0;
    playing_ = false;
    AudioLog::Record(GetInstanceID(), "End", ClipName(clip_));
}

void AudioSource::OnEnable() {
    // A source disabled while playing or paused keeps that state, so enabling it again does not
    // restart the clip from 0.
    if (playOnAwake_ && !playing_ && !paused_ && clip_) Play();
}

void AudioSource::OnDisable() {}

void AudioSource::OnDestroy() {
    oneShots_.clear();
}

}  // namespace engine
