/*
 * Turns a moment on the effect's clock into one call of TriggerAtion on that effect, then stays
 * quiet until Reset.
 */
#include "bullets/effects/PSE_Event_StringTrigger.h"

#include "bullets/effects/ParticleSystemExtend.h"

namespace game {

void PSE_Event_StringTrigger::DoEvent(ParticleSystemExtend& pse, float curTime, const engine::Vector3&,
                                      const engine::Vector3&) {
    if (mHadTriggered_ || curTime < mTriggerTime_) return;
    // Set before the call, so a callback that runs ResetEvents leaves the event armed. A name with
    // no callback spends the event too.
    mHadTriggered_ = true;
    pse.TriggerAtion(mTriggerName_);
}

void PSE_Event_StringTrigger::Reflect(engine::TypeBuilder<PSE_Event_StringTrigger>& t) {
    t.Base<PSE_EventBase>();
    t.Field("mTriggerName_", &PSE_Event_StringTrigger::mTriggerName_);
    t.Field("mTriggerTime_", &PSE_Event_StringTrigger::mTriggerTime_);
    t.Field("mHadTriggered_", &PSE_Event_StringTrigger::mHadTriggered_);
}

}  // namespace game

ENGINE_REGISTER_RECORD(game::PSE_EventBase, game::PSE_Event_StringTrigger)
