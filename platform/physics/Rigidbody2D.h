#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector2.h"

#include <cstdint>
#include <vector>

namespace engine {

class Collider2D;
class GameObject;

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

// A body for the colliders on its object and below it. Nothing is simulated: a body only lets its colliders
// meet triggers (a pair needs a body on at least one side) and receives their callbacks on its object.
// Colliders of one body never meet each other. A disabled body counts as none.
class Rigidbody2D : public Behaviour {
public:
    Rigidbody2D();

    RigidbodyType2D bodyType() const { return bodyType_; }
    void SetBodyType(RigidbodyType2D t) { bodyType_ = t; }
    bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
    void SetIsKinematic(bool v) { bodyType_ = v ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic; }
    // The object's world position in the plane and turn about z (degrees).
    Vector2 position() const;
    float rotation() const;

    static void Reflect(TypeBuilder<Rigidbody2D>& t);

protected:
    void OnEnable() final;
    void OnDisable() final;

private:
    friend class PhysicsWorld2D;

    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    // The colliders on a childless object, as the world last found them: pooled bodies are enabled and disabled
    // far more often than their objects gain or lose components. Valid while no component anywhere changed.
    std::vector<Collider2D*> collidersFound_;
    const GameObject* collidersOf_ = nullptr;
    std::uint64_t collidersSeenAt_ = 0;
    // The one collider when there is exactly one (a bullet): a refresh then reads no list.
    Collider2D* onlyCollider_ = nullptr;
};

}  // namespace engine
