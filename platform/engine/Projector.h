/*
 * Stores the settings of a material projector. Each setter writes one private field and the
 * matching getter reads it back, with no range check and no further effect in this class.
 */
#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Material.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"

namespace engine {

// Projects a material along its object's forward axis; recorded only.
class Projector : public Behaviour {
public:
    // Runs for every new projector; the class declares no per-frame method of its own.
    Projector() { SkipFrameCalls(); }

    Ref<Material> material() const { return material_; }
    void SetMaterial(const Ref<Material>& m) { material_ = m; }
    float nearClipPlane() const { return nearClipPlane_; }
    // Stored as given, without comparing it to the far plane.
    void SetNearClipPlane(float v) { nearClipPlane_ = v; }
    float farClipPlane() const { return farClipPlane_; }
    void SetFarClipPlane(float v) { farClipPlane_ = v; }
    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float v) { fieldOfView_ = v; }
    float aspectRatio() const { return aspectRatio_; }
    void SetAspectRatio(float v) { aspectRatio_ = v; }
    bool orthographic() const { return orthographic_; }
    void SetOrthographic(bool v) { orthographic_ = v; }
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float v) { orthographicSize_ = v; }
    // Layers the projection leaves untouched.
    int ignoreLayers() const { return ignoreLayers_; }
    void SetIgnoreLayers(int mask) { ignoreLayers_ = mask; }

    // Being a member, it can take the addresses of the private fields below.
    static void Reflect(TypeBuilder<Projector>& t);

private:
    Ref<Material> material_;
    float nearClipPlane_ = 0.1f;
    float farClipPlane_ = 100.0f;
    float fieldOfView_ = 60.0f;
    float aspectRatio_ = 1.0f;
    bool orthographic_ = false;
    float orthographicSize_ = 2.0f;
    // No bits set: by default no layer is left out.
    int ignoreLayers_ = 0;
};

}  // namespace engine
