#pragma once

namespace engine {
class Object;
class Transform;
}  // namespace engine

namespace game {

// What the controller calls of the battle's looping background (the scenery's component on the registered
// object "LoopMapSystem"): the loop-map asset to build from, the rebuild, and the speed multiplier of the fast
// fly-in at an endless run's start.
class ILoopMapSystemCalls {
public:
    virtual ~ILoopMapSystemCalls() = default;

    // Takes `asset` as the map to build (`mLoopMapDataAsset_`); false when it is not a loop-map asset.
    virtual bool SetLoopMapDataAsset(engine::Object* asset) = 0;
    // Rebuilds the chain of clips; with `startTrans` the chain starts there, else at the asset's start.
    virtual void Refresh(engine::Transform* startTrans) = 0;
    // `mSpeedChangeRate_`: 1 at rest.
    virtual float SpeedChangeRate() const = 0;
    virtual void SetSpeedChangeRate(float rate) = 0;
};

}  // namespace game
