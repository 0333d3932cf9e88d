/*
 * A circle collider that supplies only its radius and local shape; the base does the rest.
 */
#pragma once

#include "platform/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    // Negative radii read as 0.
    void SetRadius(float r);

    Shape2D::Kind ReadShape(PointBuffer2D& points, float& radius) const override;
    static void Reflect(TypeBuilder<CircleCollider2D>& t);

private:
    // Before scaling; a default circle is 1 unit across.
    float radius_ = 0.5f;
};

}  // namespace engine
