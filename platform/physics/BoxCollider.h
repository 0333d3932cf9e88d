#pragma once

#include "platform/physics/Collider.h"

namespace engine {

// A box around `center` in the object's space, turned and scaled with the object.
class BoxCollider : public Collider {
public:
    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& c) { center_ = c; }
    const Vector3& size() const { return size_; }
    // Negative sizes read as their magnitude.
    void SetSize(const Vector3& s);

    Bounds bounds() const override;
    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, float& distance,
                 Vector3& normal) const override;
    bool OverlapsSphere(const Vector3& center, float radius) const override;

    static void Reflect(TypeBuilder<BoxCollider>& t);

private:
    Vector3 center_;
    Vector3 size_ = Vector3::one();
};

}  // namespace engine
