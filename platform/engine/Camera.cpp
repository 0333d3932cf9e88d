/*
 * Keeps a sorted list of the enabled cameras and converts points between world, viewport and
 * screen space. A world point is first moved into view space, then divided by the half extents of
 * the view at its depth, then scaled to the pixel rectangle; the way back runs the same steps in
 * reverse. Nothing is cached, so results follow the current transform, fields and target size. The
 * list is changed by OnEnable and OnDisable alone, and it holds raw pointers, so the two must stay
 * paired.
 */
#include "platform/engine/Camera.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

ENGINE_REGISTER_TYPE(Camera)

void Camera::Reflect(TypeBuilder<Camera>& t) {
    t.Field("orthographic", &Camera::orthographic);
    t.Field("orthographicSize", &Camera::orthographicSize);
    t.Field("fieldOfView", &Camera::fieldOfView);
    t.Field("nearClipPlane", &Camera::nearClipPlane);
    t.Field("farClipPlane", &Camera::farClipPlane);
    t.Field("depth", &Camera::depth);
    t.Field("cullingMask", &Camera::cullingMask);
    t.Field("backgroundColor", &Camera::backgroundColor);
    t.Field("targetTexture", &Camera::targetTexture);
}

namespace {

// Enabled cameras, by instance id; OnEnable and OnDisable keep it, so lookups never scan the scene.
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> list;
    return list;
}

bool ById(const Camera* a, const Camera* b) {
    return a->GetInstanceID() < b->GetInstanceID();
}

}  // namespace

void Camera::OnEnable() {
    auto& list = Enabled();
    // Inserting at the sorted position keeps the id order that main() and allCameras() promise,
    // whatever order cameras are enabled in.
    list.insert(std::upper_bound(list.begin(), list.end(), this, ById), this);
}

void Camera::OnDisable() {
    std::erase(Enabled(), this);
}

Camera* Camera::main() {
    for (Camera* c : Enabled())
        if (c->CompareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    // Returns a copy, so a caller can enable or disable cameras while walking it.
    return Enabled();
}

int Camera::GetAllCameras(std::vector<Camera*>& out) {
    out.assign(Enabled().begin(), Enabled().end());
    return static_cast<int>(out.size());
}

// Scales the 0..1 viewport rectangle by the target's size. On a 200x100 texture, a rect of (0.5,
// 0, 0.5, 1) gives (100, 0, 100, 100).
Rect Camera::pixelRect() const {
    const RenderTexture* target = targetTexture.get();
    const float w = static_cast<float>(target ? target->width() : Screen::width());
    const float h = static_cast<float>(target ? target->height() : Screen::height());
    return Rect(rect.x * w, rect.y * h, rect.width * w, rect.height * h);
}

int Camera::pixelWidth() const {
    return static_cast<int>(std::lround(pixelRect().width));
}
int Camera::pixelHeight() const {
    return static_cast<int>(std::lround(pixelRect().height));
}

float Camera::aspect() const {
    if (aspectOverride_ > 0) return aspectOverride_;
    const Rect r = pixelRect();
    // A rectangle without height answers 1 rather than dividing by zero.
    return r.height > 0 ? r.width / r.height : 1.0f;
}

// Undoes position first and rotation second, the reverse of FromView. The transform's scale plays
// no part.
Vector3 Camera::ToView(const Vector3& world) const {
    const Transform* t = transform();
    return Quaternion::Inverse(t->rotation()) * (world - t->position());
}

Vector3 Camera::FromView(const Vector3& view) const {
    const Transform* t = transform();
    return t->position() + t->rotation() * view;
}

// Half extents of the view at distance z along the view axis.
static void HalfExtents(const Camera& c, float z, float& hx, float& hy) {
    // The field of view is vertical and the width follows from the aspect. At 60 degrees and z =
    // 10, hy is 10 * tan(30°), about 5.77; an orthographic view has the same height at every
    // depth.
    hy = c.orthographic ? c.orthographicSize : z * std::tan(c.fieldOfView * 0.5f * Mathf::Deg2Rad);
    hx = hy * c.aspect();
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector3 v = ToView(world);
    float hx = 0;
    float hy = 0;
    HalfExtents(*this, v.z, hx, hy);
    // A perspective view has no extent at z = 0, so a point in the camera's own plane maps to the
    // centre instead of dividing by zero.
    if (hx == 0 || hy == 0) return Vector3(0.5f, 0.5f, v.z);
    // Maps -hx..hx to 0..1. With orthographicSize 5, a point 2.5 above the axis gives (0.5 + 1) *
    // 0.5 = 0.75. Behind a perspective camera the extents are negative, so x and y come out
    // mirrored and z is negative.
    return Vector3((v.x / hx + 1.0f) * 0.5f, (v.y / hy + 1.0f) * 0.5f, v.z);
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    float hx = 0;
    float hy = 0;
    HalfExtents(*this, viewport.z, hx, hy);
    return FromView(Vector3((viewport.x * 2.0f - 1.0f) * hx, (viewport.y * 2.0f - 1.0f) * hy, viewport.z));
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    const Rect r = pixelRect();
    return Vector3(r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z);
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    const Rect r = pixelRect();
    return Vector3(r.width != 0 ? (screen.x - r.x) / r.width : 0, r.height != 0 ? (screen.y - r.y) / r.height : 0,
                   screen.z);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

void Camera::ScreenPointToRay(const Vector3& screen, Vector3& origin, Vector3& direction) const {
    const Vector3 vp = ScreenToViewportPoint(screen);
    origin = ViewportToWorldPoint(Vector3(vp.x, vp.y, nearClipPlane));
    // Orthographic rays are all parallel to the forward axis. Perspective rays run from the
    // near-plane point to the far-plane point at the same viewport position, so origin has to be
    // set first.
    direction = orthographic ? transform()->forward()
                             : (ViewportToWorldPoint(Vector3(vp.x, vp.y, farClipPlane)) - origin).normalized();
}

}  // namespace engine
