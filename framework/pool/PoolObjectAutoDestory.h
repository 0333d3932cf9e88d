#pragma once

#include "platform/engine/Behaviour.h"

#include <cstdint>

namespace game {

class ObjectPool;
class PoolManager;

// Rides on every pooled instance and tells the pool manager when someone else destroys it. It also carries the
// manager's in-use mark, so a take or a store finds it on the object it touches anyway instead of in a map.
class PoolObjectAutoDestory : public engine::Behaviour {
public:
    void OnDestroy() override;

private:
    friend class PoolManager;
    // Set while handed out: by which manager (as of its generation) and from which of its pools.
    const PoolManager* mUsedBy_ = nullptr;
    ObjectPool* mUsedPool_ = nullptr;
    std::uint32_t mUsedGeneration_ = 0;
};

}  // namespace game
