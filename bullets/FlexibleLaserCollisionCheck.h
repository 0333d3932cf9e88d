#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/physics/ITriggerHandler2D.h"

namespace game {

class NormalLaser;

// On a beam's separate collider object: hands its contacts to the beam while the beam exists.
class FlexibleLaserCollisionCheck : public engine::Behaviour, public engine::ITriggerHandler2D {
public:
    FlexibleLaserCollisionCheck() { SkipFrameCalls(); }

    engine::Ref<NormalLaser> mFlexibleLaser_;

    void InitBy(NormalLaser* nl) { mFlexibleLaser_ = nl; }
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerStay2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

    static void Reflect(engine::TypeBuilder<FlexibleLaserCollisionCheck>& t) {
        t.Field("mFlexibleLaser_", &FlexibleLaserCollisionCheck::mFlexibleLaser_);
    }
};

}  // namespace game
