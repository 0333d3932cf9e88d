#pragma once

#include "platform/engine/Vector3.h"

namespace engine {
class Object;
class Transform;
}  // namespace engine

namespace game {

// The looping background of a battle (the scenery's `LoopMapSystem`, registered as "LoopMapSystem"): the
// controller gives it a loop-map asset and rebuilds it, changes its speed for the fast fly-in, and clears it;
// ground marks and wreckage ride on its slot.
class ILoopMapSystem {
public:
    virtual ~ILoopMapSystem() = default;

    // Takes `asset` as the map to build; false (logged) when it is not a loop-map asset, and the map stays.
    virtual bool SetLoopMapDataAsset(engine::Object* asset) = 0;
    // Drops the asset: the next rebuild removes every clip.
    virtual void ClearLoopMapDataAsset() = 0;
    virtual bool HasLoopMapDataAsset() const = 0;
    // Rebuilds the map from its asset; `startTrans`, when given, is where the first clip starts.
    virtual void Refresh(engine::Transform* startTrans) = 0;
    // Drops the asset and every clip and layer.
    virtual void AllClear() = 0;
    // Distance per 1/60 s, and the multiplier the fast fly-in raises (1 at rest).
    virtual engine::Vector3 Speed() const = 0;
    virtual void SetSpeed(const engine::Vector3& speed) = 0;
    virtual float SpeedChangeRate() const = 0;
    virtual void SetSpeedChangeRate(float rate) = 0;
    // The child "LoopMapSlot" that scrolls with the map, or null.
    virtual engine::Transform* LoopMapSlot() const = 0;
};

}  // namespace game
