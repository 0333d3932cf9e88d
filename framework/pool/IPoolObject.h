#pragma once

namespace engine {
class Transform;
}

namespace game {

class PoolContainer;

// What the self-contained pool container stores: a component that knows its container and can send itself back.
class IPoolObject {
public:
    virtual ~IPoolObject() = default;
    virtual PoolContainer* GetPoolContainer() const = 0;
    virtual void SetPoolContainer(PoolContainer* container) = 0;
    virtual engine::Transform* PoolTransform() = 0;
    virtual void PoolRecycle(bool checkForDoubleRecycle) = 0;
};

}  // namespace game
