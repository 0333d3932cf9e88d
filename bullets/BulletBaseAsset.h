#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector3.h"

#include <memory>
#include <string>

namespace game {

class AttackerAndAttackable;

// The kind of bullet an emitter asset fires: a polymorphic record read by "$type" (the class name). The base
// fires nothing; plain bullets and the two lasers override it.
class BulletBaseAsset {
public:
    virtual ~BulletBaseAsset() = default;

    virtual std::string GetTypeString() const { return "BulletBaseAsset"; }
    // A member-wise copy of its own (templates and asset lists are shared).
    virtual std::shared_ptr<BulletBaseAsset> Clone() const { return nullptr; }
    virtual void Clone(const BulletBaseAsset* /*otherData*/) {}
    virtual void SetAttackValue(float /*v*/, engine::GameObject* /*root*/) {}
    virtual void PauseEmit(engine::GameObject* /*root*/) {}
    virtual void ResumeEmit(engine::GameObject* /*root*/) {}
    // Spawns one shot: the bullet's object, or null.
    virtual engine::GameObject* GetBullet(AttackerAndAttackable* /*emitter*/, AttackerAndAttackable* /*creator*/,
                                          const engine::Vector3& /*worldPos*/, const engine::Vector3& /*localPos*/,
                                          engine::Transform* /*localNode*/, const engine::Vector3& /*normal*/,
                                          const engine::Quaternion& /*rotation*/, int /*layer*/, float /*scaleRatio*/) {
        return nullptr;
    }
    virtual bool IsResetEmitCountWhenEmitterReset() const { return true; }

    static void Reflect(engine::TypeBuilder<BulletBaseAsset>&) {}
};

}  // namespace game
