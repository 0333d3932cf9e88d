/*
 * A rectangle collider that supplies only its local shape; placement, offset and world queries
 * come from the base.
 */
#pragma once

#include "platform/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    Vector2 size() const { return size_; }
    // Negative sizes read as their magnitude.
    void SetSize(const Vector2& s);

    Shape2D::Kind ReadShape(PointBuffer2D& points, float& radius) const override;
    // Holds only while ReadShape keeps its corner order.
    bool IsBox() const override { return true; }
    static void Reflect(TypeBuilder<BoxCollider2D>& t);

private:
    Vector2 size_{1, 1};
};

}  // namespace engine
