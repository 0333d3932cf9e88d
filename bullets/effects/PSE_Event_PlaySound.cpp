/*
 * Picks a sound and its haptic pattern once the clock reaches mPlayTime_, then stays latched until
 * Reset. Both come either from the fixed pair or from one shared index into two lists.
 */
#include "bullets/effects/PSE_Event_PlaySound.h"

#include "framework/sound/SoundManager.h"
#include "platform/engine/Random.h"

namespace game {

void PSE_Event_PlaySound::DoEvent(ParticleSystemExtend&, float curTime, const engine::Vector3&,
                                  const engine::Vector3&) {
    if (mPlayed_ || curTime < mPlayTime_) return;
    // Latched ahead of the early exits below: with no sound manager, or an empty random list, the
    // event is spent with neither sound nor haptics.
    mPlayed_ = true;
    SoundManager* sound = SoundManager::GetInstance();
    if (!sound) return;
    const HapticPatternAsset* haptics = nullptr;
    if (mUseRandomAudioClip_) {
        if (mAudioClipRandom_.empty()) return;
        // The upper bound is excluded, so 3 sounds give 0, 1 or 2.
        const int a = engine::Random::Range(0, static_cast<int>(mAudioClipRandom_.size()));
        sound->PlaySound(mAudioClipRandom_[static_cast<std::size_t>(a)], !mNotEffectByTimeScale_);
        // The pattern list may be shorter: with 3 sounds and 2 patterns, index 2 plays its sound
        // without haptics.
        if (a < static_cast<int>(mMNVRandom_.size())) haptics = mMNVRandom_[static_cast<std::size_t>(a)].get();
    } else {
        sound->PlaySound(mAudioClip_, !mNotEffectByTimeScale_);
        haptics = mMNV_.get();
    }
    if (haptics) haptics->Play();
}

void PSE_Event_PlaySound::Reflect(engine::TypeBuilder<PSE_Event_PlaySound>& t) {
    using E = PSE_Event_PlaySound;
    t.Base<PSE_EventBase>();
    t.Field("mPlayed_", &E::mPlayed_);
    t.Field("mPlayTime_", &E::mPlayTime_);
    t.Field("mAudioClip_", &E::mAudioClip_);
    t.Field("mMNV_", &E::mMNV_);
    t.Field("mUseRandomAudioClip_", &E::mUseRandomAudioClip_);
    t.Field("mAudioClipRandom_", &E::mAudioClipRandom_);
    t.Field("mMNVRandom_", &E::mMNVRandom_);
    t.Field("mNotEffectByTimeScale_", &E::mNotEffectByTimeScale_);
}

}  // namespace game

ENGINE_REGISTER_RECORD(game::PSE_EventBase, game::PSE_Event_PlaySound)
