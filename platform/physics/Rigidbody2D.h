#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector2.h"

namespace engine {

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
    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
};

}  // namespace engine
