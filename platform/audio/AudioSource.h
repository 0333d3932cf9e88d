#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

#include <vector>

namespace engine {

// A player of one clip plus any number of one-shots. Playback advances on real time × pitch (the time scale
// does not slow it); a non-looping clip stops at its end. A disabled source holds its position and refuses
// to start. Every call is recorded in AudioLog.
class AudioSource : public Behaviour {
public:
    Ref<AudioClip> clip() const { return clip_; }
    void SetClip(const Ref<AudioClip>& c);
    bool loop() const { return loop_; }
    void SetLoop(bool l) { loop_ = l; }
    float volume() const { return volume_; }
    void SetVolume(float v);
    float pitch() const { return pitch_; }
    void SetPitch(float p) { pitch_ = p; }
    bool mute() const { return mute_; }
    void SetMute(bool m) { mute_ = m; }
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool p) { playOnAwake_ = p; }

    void Play();
    void Pause();
    void UnPause();
    void Stop();
    void PlayOneShot(const Ref<AudioClip>& oneShot, float volumeScale = 1.0f);

    bool isPlaying() const { return playing_; }
    // Seconds into the clip.
    double time() const { return time_; }
    void SetTime(double t) { time_ = t < 0 ? 0 : t; }
    // One-shots still sounding.
    int activeOneShots() const { return static_cast<int>(oneShots_.size()); }
    // Loudness heard: volume × listener volume, 0 while muted.
    float EffectiveVolume() const;

    // Called by the audio system once per frame.
    void Advance(double realSeconds);

    template <class B>
    static void Reflect(B& t) {
        if constexpr (requires { t.Field("loop", &AudioSource::loop_); }) {
            t.Field("clip", &AudioSource::clip_);
            t.Field("loop", &AudioSource::loop_);
            t.Field("volume", &AudioSource::volume_);
            t.Field("pitch", &AudioSource::pitch_);
            t.Field("mute", &AudioSource::mute_);
            t.Field("playOnAwake", &AudioSource::playOnAwake_);
        }
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool RefusesCall(const char* call) const;

    Ref<AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1;
    float pitch_ = 1;
    bool mute_ = false;
    bool playOnAwake_ = false;
    bool playing_ = false;
    bool paused_ = false;
    double time_ = 0;
    std::vector<double> oneShots_;  // seconds left of each
};

}  // namespace engine
