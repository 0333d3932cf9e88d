#pragma once

#include "platform/physics/Collider.h"

namespace engine {

// A sphere around `center` in the object's space; its radius scales by the largest |scale| component.
class SphereCollider : public Collider {
public:
    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& c) { center_ = c; }
    float radius() const { return radius_; }
    // Negative radii read as 0.
    void SetRadius(float r) { radius_ = r > 0 ? r : 0; }

    Bounds bounds() const override;
    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, float& distance,
                 Vector3& normal) const override;
    bool OverlapsSphere(const Vector3& center, float radius) const override;

    static void Reflect(TypeBuilder<SphereCollider>& t);

private:
    Vector3 WorldCenter() const;
    float WorldRadius() const;

    Vector3 center_;
    float radius_ = 0.5f;
};

}  // namespace engine
