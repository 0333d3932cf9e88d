#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Bounds.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector2.h"
#include "platform/physics/PointBuffer2D.h"
#include "platform/physics/Shape2D.h"

#include <cstdint>

namespace engine {

class Rigidbody2D;

// Base of the 2D colliders. An enabled collider on an active object takes part in the physics world; it
// follows its object's world position, turn about z and lossy scale (a circle's or an edge's radius scales by
// the larger of |x| and |y|). It may be a trigger, and belongs to the enabled Rigidbody2D on its object or
// the nearest one above (looked up when either is enabled, and when the collider's object is re-parented).
class Collider2D : public Behaviour {
public:
    Collider2D();
    ~Collider2D() override;

    Vector2 offset() const { return offset_; }
    void SetOffset(const Vector2& o);
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool v);
    Rigidbody2D* attachedRigidbody() const;

    // In world space, from the current placement (whether or not the collider is enabled).
    Bounds bounds() const;
    // The point of the collider nearest to `position`; `position` itself when inside.
    Vector2 ClosestPoint(const Vector2& position) const;
    bool OverlapPoint(const Vector2& point) const;

    static void Reflect(TypeBuilder<Collider2D>& t);

    // The shape in the object's space, before the offset and the scale: its points and its kind; `radius`
    // is 0 unless set.
    virtual Shape2D::Kind ReadShape(PointBuffer2D& points, float& radius) const = 0;
    // A rectangle: its four points are the corners (-x -y) (+x -y) (+x +y) (-x +y).
    virtual bool IsBox() const { return false; }

protected:
    // Subclasses call this when their shape changes.
    void ShapeChanged();

    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

private:
    friend class PhysicsWorld2D;

    Vector2 offset_;
    bool isTrigger_ = false;

    // World state.
    int proxy_ = -1;
    std::uint32_t serial_ = 0;          // bumped at each enabling: a contact from before is over
    std::uint64_t handlersSeenAt_ = 0;  // component change count the flag below was read at (0: never)
    int handlersBodyObjectId_ = 0;      // the body's object it was read with, when another (0: none)
    bool hasHandlers_ = false;          // trigger handlers on this object or its body's
    // The first body on its own object (null: none there), as of a component change count: pooled colliders
    // are enabled far more often than objects gain or lose components.
    mutable Rigidbody2D* ownBody_ = nullptr;
    mutable std::uint64_t ownBodySeenAt_ = 0;
};

}  // namespace engine
