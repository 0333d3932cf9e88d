/*
 * Plays music at once on its own source and holds effect requests back until the late step of the
 * frame. An effect goes into one of two sets, chosen by whether it follows the time scale, and
 * LateUpdate hands each set to the matching source and empties it. The variants that take a path
 * load the clip and pass it to the clip variants, so the null and duplicate checks live there.
 */
#include "framework/sound/SoundManager.h"

#include "platform/engine/Resources.h"
#include "platform/engine/TypeRegistry.h"

#include <algorithm>

ENGINE_REGISTER_TYPE(game::SoundManager)

namespace game {

void SoundManager::EnsureSources() {
    // Made on first need as well as at Start, so a request in the creating frame finds its players.
    for (auto* source : {&mMusicAudioSource_, &mSoundAudioSource_, &mSoundAudioSourceNoTimeScale_})
        if (!*source) *source = gameObject()->AddComponent<engine::AudioSource>();
}

void SoundManager::PlayMusic(const engine::Ref<engine::AudioClip>& clip, bool loop) {
    EnsureSources();
    // Asking for the clip already set leaves playback untouched, and the new loop flag is ignored
    // too.
    if (!clip || clip == mMusicAudioSource_->clip()) return;
    mMusicAudioSource_->SetClip(clip);
    mMusicAudioSource_->SetLoop(loop);
    mMusicAudioSource_->Play();
}

void SoundManager::PlayMusicFromResources(std::string_view path, bool loop) {
    PlayMusic(engine::Resources::Load<engine::AudioClip>(path), loop);
}

// The path is taken by value so that the coroutine keeps its own copy while it is suspended.
engine::Routine SoundManager::PlayMusicAsyncFormResources(std::string path, bool loop) {
    auto request = engine::Resources::LoadAsync<engine::AudioClip>(path);
    co_await request;
    // The cast gives null for a missing asset or one of another type, and PlayMusic ignores null,
    // so the current music carries on.
    PlayMusic(engine::Ref<engine::AudioClip>(dynamic_cast<engine::AudioClip*>(request->asset())), loop);
}

void SoundManager::PauseMusic() {
    EnsureSources();
    mMusicAudioSource_->Pause();
}

void SoundManager::SetMusicVolume(float vol) {
    EnsureSources();
    mMusicAudioSource_->SetVolume(vol);
}

float SoundManager::GetMusicVolume() {
    EnsureSources();
    return mMusicAudioSource_->volume();
}

void SoundManager::SetMusicMute(bool m) {
    EnsureSources();
    mMusicMute_ = m;
    mMusicAudioSource_->SetEnabled(!m);
}

void SoundManager::PlaySound(const engine::Ref<engine::AudioClip>& clip, bool effectByTimeScale) {
    if (mSoundMute_ || !clip) return;
    ClipSet& set = effectByTimeScale ? mSoundSet_ : mSoundSetNoTimeScale_;
    // Duplicates are dropped within one set only: a clip requested with both flag values in a
    // frame plays twice, once per source.
    if (std::find(set.begin(), set.end(), clip) == set.end()) set.push_back(clip);
}

void SoundManager::PlaySoundFromResources(std::string_view path, bool effectByTimeScale) {
    PlaySound(engine::Resources::Load<engine::AudioClip>(path), effectByTimeScale);
}

void SoundManager::SetSoundVolume(float vol) {
    EnsureSources();
    mSoundAudioSource_->SetVolume(vol);
    mSoundAudioSourceNoTimeScale_->SetVolume(vol);
}

float SoundManager::GetSoundVolume() {
    EnsureSources();
    // Either effect source would do, as SetSoundVolume gives both the same volume.
    return mSoundAudioSource_->volume();
}

void SoundManager::SetSoundMute(bool m) {
    EnsureSources();
    mSoundMute_ = m;
    mSoundAudioSource_->SetEnabled(!m);
    mSoundAudioSourceNoTimeScale_->SetEnabled(!m);
    if (m) {
        mSoundSet_.clear();
        mSoundSetNoTimeScale_.clear();
    }
}

void SoundManager::PlayQueued(ClipSet& set, engine::AudioSource* source) {
    for (const auto& clip : set)
        if (clip) source->PlayOneShot(clip);
    // Without this the same effects would play again every frame.
    set.clear();
}

void SoundManager::LateUpdate() {
    if (mSoundMute_) return;
    EnsureSources();
    if (!mSoundSet_.empty()) PlayQueued(mSoundSet_, mSoundAudioSource_.get());
    if (!mSoundSetNoTimeScale_.empty()) PlayQueued(mSoundSetNoTimeScale_, mSoundAudioSourceNoTimeScale_.get());
}

}  // namespace game
