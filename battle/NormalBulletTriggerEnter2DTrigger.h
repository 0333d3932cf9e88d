#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/physics/ITriggerHandler2D.h"

namespace game {

class NormalBullet;

// Forwards the trigger contacts of a child collider to its bullet, so a bullet can hit with a collider on a
// child object.
class NormalBulletTriggerEnter2DTrigger : public engine::Behaviour, public engine::ITriggerHandler2D {
public:
    NormalBulletTriggerEnter2DTrigger() { SkipFrameCalls(); }

    void OnTriggerEnter2D(engine::Collider2D* other) override;

    static void Reflect(engine::TypeBuilder<NormalBulletTriggerEnter2DTrigger>& t);

    engine::Ref<NormalBullet> mTaget_;
};

}  // namespace game
