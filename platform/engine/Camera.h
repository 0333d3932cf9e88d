#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Ref.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector3.h"

#include <vector>

namespace engine {

// A camera looking along its transform's forward axis. Screen points are pixels from the bottom-left of the
// screen (of the target texture when it has one), viewport points 0..1 over the camera's viewport rectangle;
// z is the distance along the view axis.
class Camera : public Behaviour {
public:
    enum class ClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

    bool orthographic = true;
    float orthographicSize = 5.0f;
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;
    Rect rect{0, 0, 1, 1};
    int cullingMask = -1;
    ClearFlags clearFlags = ClearFlags::SolidColor;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 0.0f};
    // Drawn into instead of the screen; its size is the camera's pixel size.
    Ref<RenderTexture> targetTexture;

    // The first enabled camera tagged "MainCamera" (in instance-id order), or nullptr.
    static Camera* main();
    // The enabled cameras on active objects, in instance-id order.
    static std::vector<Camera*> allCameras();
    // Fills `out` with the enabled cameras (its capacity kept) and answers how many.
    static int GetAllCameras(std::vector<Camera*>& out);
    static int allCamerasCount() { return static_cast<int>(allCameras().size()); }

    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;
    void SetAspect(float a) { aspectOverride_ = a; }
    void ResetAspect() { aspectOverride_ = 0; }

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // Origin and unit direction of the ray through a screen point, starting on the near plane.
    void ScreenPointToRay(const Vector3& screen, Vector3& origin, Vector3& direction) const;

    static void Reflect(TypeBuilder<Camera>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector3 ToView(const Vector3& world) const;
    Vector3 FromView(const Vector3& view) const;

    float aspectOverride_ = 0;
};

}  // namespace engine
