#pragma once

#include "platform/engine/Behaviour.h"

namespace game {

class NormalBullet;

// Steps one bullet from a behaviour of its own: the bullet system's per-behaviour mode, which must give the
// same battle as the system's own loop. Made when its bullet is listed, so steppers run in spawn order, and
// ahead of the other behaviours, as the system does.
class NormalBulletStepper : public engine::Behaviour {
public:
    NormalBullet* mBullet = nullptr;

protected:
    void Update() override;
};

}  // namespace game
