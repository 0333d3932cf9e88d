#pragma once

#include "framework/Singleton.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

// The one owner of the game's audio: a music player and two effect players (one that follows game time, one
// for the interface). Effects asked for during a frame are collected and each distinct clip plays once, in
// the manager's late step, so a hundred bullets hitting at once play one hit.
class SoundManager : public Singleton<SoundManager> {
public:
    void PlayMusic(const engine::Ref<engine::AudioClip>& clip, bool loop);
    void PlayMusicFromResources(std::string_view path, bool loop);
    engine::Routine PlayMusicAsyncFormResources(std::string path, bool loop);
    void PauseMusic();
    void SetMusicVolume(float vol);
    float GetMusicVolume();
    void SetMusicMute(bool m);
    bool IsMusicMute() const { return mMusicMute_; }

    void PlaySound(const engine::Ref<engine::AudioClip>& clip, bool effectByTimeScale);
    void PlaySoundFromResources(std::string_view path, bool effectByTimeScale);
    void SetSoundVolume(float vol);
    float GetSoundVolume();
    // Muting also drops what was queued, so nothing queued before a mute plays after it.
    void SetSoundMute(bool m);
    bool IsSoundMute() const { return mSoundMute_; }

    engine::AudioSource* MusicSource() { return EnsureSources(), mMusicAudioSource_.get(); }
    engine::AudioSource* SoundSource() { return EnsureSources(), mSoundAudioSource_.get(); }
    engine::AudioSource* SoundSourceNoTimeScale() { return EnsureSources(), mSoundAudioSourceNoTimeScale_.get(); }

protected:
    void Start() override { EnsureSources(); }
    void LateUpdate() override;

private:
    using ClipSet = std::vector<engine::Ref<engine::AudioClip>>;

    void EnsureSources();
    static void PlayQueued(ClipSet& set, engine::AudioSource* source);

    engine::Ref<engine::AudioSource> mMusicAudioSource_;
    engine::Ref<engine::AudioSource> mSoundAudioSource_;
    engine::Ref<engine::AudioSource> mSoundAudioSourceNoTimeScale_;
    ClipSet mSoundSet_;
    ClipSet mSoundSetNoTimeScale_;
    bool mMusicMute_ = false;
    bool mSoundMute_ = false;
};

}  // namespace game
