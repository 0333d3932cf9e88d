#pragma once

#include "bullets/effects/HapticPatternAsset.h"
#include "bullets/effects/PSE_EventBase.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Ref.h"

#include <vector>

namespace game {

// Queues a sound (one fixed, or one at random from a list) and plays the haptic pattern that goes with it.
class PSE_Event_PlaySound : public PSE_EventBase {
public:
    bool mPlayed_ = false;
    float mPlayTime_ = 0;
    engine::Ref<engine::AudioClip> mAudioClip_;
    engine::Ref<HapticPatternAsset> mMNV_;
    bool mUseRandomAudioClip_ = false;
    std::vector<engine::Ref<engine::AudioClip>> mAudioClipRandom_;
    // Parallel to the sounds.
    std::vector<engine::Ref<HapticPatternAsset>> mMNVRandom_;
    bool mNotEffectByTimeScale_ = false;

    void Reset() override { mPlayed_ = false; }
    void DoEvent(ParticleSystemExtend& pse, float curTime, const engine::Vector3& worldPos,
                 const engine::Vector3& locaPos) override;

    static void Reflect(engine::TypeBuilder<PSE_Event_PlaySound>& t);
};

}  // namespace game
