#pragma once

#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector3.h"

namespace game {

class ParticleSystemExtend;

// A timed event of a particle effect: polymorphic record in the effect's event list. It fires at most once
// per arming, when the effect's playback time reaches its time; Reset arms it again.
class PSE_EventBase {
public:
    virtual ~PSE_EventBase() = default;
    virtual void Reset() {}
    virtual void DoEvent(ParticleSystemExtend& pse, float curTime, const engine::Vector3& worldPos,
                         const engine::Vector3& locaPos) {
        (void)pse, (void)curTime, (void)worldPos, (void)locaPos;
    }

    static void Reflect(engine::TypeBuilder<PSE_EventBase>&) {}
};

}  // namespace game
