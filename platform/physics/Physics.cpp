/*
 * Answers 3D rays and sphere overlaps by testing the enabled colliders one after another. The ray
 * calls share Cast, which fills one static list and sorts it nearest first; they then copy from
 * its front or just ask whether it is empty. The sphere overlap writes straight into the caller's
 * buffer, in the order Collider::Enabled gives.
 */
#include "platform/physics/Physics.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/CastCounter.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics2D.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

bool OnMask(const Collider* c, int mask) {
    // Mask 5 (binary 101) lets layers 0 and 2 through.
    return (static_cast<unsigned>(mask) >> c->gameObject()->layer()) & 1u;
}

// Every hit, by distance then collider id. A handful of 3D colliders exist: no broadphase.
std::vector<RaycastHit>& Cast(const Vector3& origin, const Vector3& direction, float maxDistance, int mask) {
    NotePhysicsCast();
    // Kept between calls to reuse its storage. The next Cast overwrites it, so callers copy what
    // they need before returning, and two threads must not cast at once.
    static std::vector<RaycastHit> hits;
    hits.clear();
    const Vector3 dir = direction.normalized();
    // A zero direction finds nothing here, unlike the 2D circle cast, which then reports what it
    // overlaps. A maxDistance of 0 still reaches the colliders.
    if (dir.sqrMagnitude() == 0 || maxDistance < 0) return hits;
    for (Collider* c : Collider::Enabled()) {
        if (!OnMask(c, mask)) continue;
        RaycastHit h;
        if (!c->Raycast(origin, dir, maxDistance, h.distance, h.normal)) continue;
        h.collider = c;
        h.point = origin + dir * h.distance;
        hits.push_back(h);
    }
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        // std::sort does not keep the order of equal elements, so the id settles ties in distance.
        return a.distance != b.distance ? a.distance < b.distance : a.collider.InstanceID() < b.collider.InstanceID();
    });
    return hits;
}

}  // namespace

Transform* RaycastHit::transform() const {
    const Collider* c = collider.get();
    return c ? c->transform() : nullptr;
}

int Physics::DefaultRaycastLayers() {
    return Physics2D::DefaultRaycastLayers();
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask) {
    const auto& hits = Cast(origin, direction, maxDistance, layerMask);
    // On a miss the caller's `hit` keeps its old contents.
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask) {
    return !Cast(origin, direction, maxDistance, layerMask).empty();
}

int Physics::RaycastNonAlloc(const Vector3& origin, const Vector3& direction, std::span<RaycastHit> results,
                             float maxDistance, int layerMask) {
    const auto& hits = Cast(origin, direction, maxDistance, layerMask);
    // Five hits and room for three: the nearest three are copied and 3 is answered.
    const std::size_t n = std::min(hits.size(), results.size());
    std::copy_n(hits.begin(), n, results.begin());
    return static_cast<int>(n);
}

int Physics::OverlapSphereNonAlloc(const Vector3& position, float radius, std::span<Ref<Collider>> results,
                                   int layerMask) {
    std::size_t n = 0;
    for (Collider* c : Collider::Enabled()) {
        // A full buffer ends the search, so later colliders are not even tested; an empty buffer
        // answers 0 at once.
        if (n == results.size()) break;
        if (OnMask(c, layerMask) && c->OverlapsSphere(position, radius)) results[n++] = c;
    }
    return static_cast<int>(n);
}

}  // namespace engine
