#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/Material.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector3.h"

namespace engine {

// A projected mark (a shadow under a plane, a scorch on the ground), recorded only: its material, tint and
// opacity, its size, its turn about the projection axis, where it sits relative to its object and which of
// the object's turns it ignores.
class Decal : public Behaviour {
public:
    Decal() { SkipFrameCalls(); }

    Ref<Material> material() const { return material_; }
    void SetMaterial(const Ref<Material>& m) { material_ = m; }
    const Color& color() const { return color_; }
    void SetColor(const Color& c) { color_ = c; }
    // 0..1; values outside are clamped.
    float opacity() const { return opacity_; }
    void SetOpacity(float v);
    float size() const { return size_; }
    void SetSize(float v) { size_ = v; }
    // Degrees about the projection axis.
    float rotation() const { return rotation_; }
    void SetRotation(float degrees) { rotation_ = degrees; }
    const Vector3& localOffset() const { return localOffset_; }
    void SetLocalOffset(const Vector3& v) { localOffset_ = v; }
    const Vector3& rotationOffset() const { return rotationOffset_; }
    void SetRotationOffset(const Vector3& euler) { rotationOffset_ = euler; }
    // Axes about which the decal keeps its own orientation instead of turning with the object.
    bool freezeRotationX() const { return freezeX_; }
    bool freezeRotationY() const { return freezeY_; }
    bool freezeRotationZ() const { return freezeZ_; }
    void SetFreezeRotation(bool x, bool y, bool z) { freezeX_ = x, freezeY_ = y, freezeZ_ = z; }

    static void Reflect(TypeBuilder<Decal>& t);

private:
    Ref<Material> material_;
    Color color_ = Color::white();
    float opacity_ = 1.0f;
    float size_ = 1.0f;
    float rotation_ = 0.0f;
    Vector3 localOffset_;
    Vector3 rotationOffset_;
    bool freezeX_ = false;
    bool freezeY_ = false;
    bool freezeZ_ = false;
};

}  // namespace engine
