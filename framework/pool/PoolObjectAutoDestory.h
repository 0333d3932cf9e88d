#pragma once

#include "platform/engine/Behaviour.h"

namespace game {

// Rides on every pooled instance and tells the pool manager when someone else destroys it.
class PoolObjectAutoDestory : public engine::Behaviour {
public:
    void OnDestroy() override;
};

}  // namespace game
