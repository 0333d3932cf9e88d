/*
 * Declares the timed event that lets a playback reach code by name, with the name and time exposed
 * as reflected fields.
 */
#pragma once

#include "bullets/effects/PSE_EventBase.h"

#include <string>

namespace game {

// Calls the effect's callback registered under a name.
class PSE_Event_StringTrigger : public PSE_EventBase {
public:
    std::string mTriggerName_;
    float mTriggerTime_ = 0;
    // While true, DoEvent returns at once; Reset arms it again.
    bool mHadTriggered_ = false;

    void Reset() override { mHadTriggered_ = false; }
    void DoEvent(ParticleSystemExtend& pse, float curTime, const engine::Vector3& worldPos,
                 const engine::Vector3& locaPos) override;

    static void Reflect(engine::TypeBuilder<PSE_Event_StringTrigger>& t);
};

}  // namespace game
