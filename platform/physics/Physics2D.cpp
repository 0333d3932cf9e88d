/*
 * Static front for the one PhysicsWorld2D, which holds the colliders, the layer matrix, the events
 * and the grid settings; only DefaultRaycastLayers and ClosestPoint do without it. The first call
 * that reaches the world creates it and registers its fixed step and reset hook. Calls with a
 * single result pass a buffer of one, so they get the lowest instance id for overlaps and the
 * nearest hit for casts. Casts are noted with NotePhysicsCast on the way; overlaps are not.
 */
#include "platform/physics/Physics2D.h"

#include "platform/engine/ProjectSettings.h"
#include "platform/physics/CastCounter.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld2D.h"

namespace engine {

namespace {

PhysicsWorld2D& World() {
    return PhysicsWorld2D::Get();
}

Collider2D* First(int n, const Ref<Collider2D>& hit) {
    return n > 0 ? hit.get() : nullptr;
}

int Cast(const Vector2& origin, float radius, const Vector2& direction, float distance, int layerMask,
         std::span<RaycastHit2D> results) {
    NotePhysicsCast();
    return World().Cast(origin, radius, direction, distance, layerMask, results);
}

}  // namespace

int Physics2D::DefaultRaycastLayers() {
    const int ignore = ProjectSettings::NameToLayer("Ignore Raycast");
    // With the name on layer 2 this is every bit but bit 2. As a default argument it is worked out
    // again on each call that leaves the mask out.
    return ignore >= 0 ? ~(1 << ignore) : AllLayers;
}

int Physics2D::OverlapCircleNonAlloc(const Vector2& point, float radius, std::span<Ref<Collider2D>> results,
                                     int layerMask) {
    return World().OverlapCircle(point, radius, layerMask, results);
}

Collider2D* Physics2D::OverlapCircle(const Vector2& point, float radius, int layerMask) {
    Ref<Collider2D> hit;
    // First takes `hit` by reference, so it sees what the query wrote whichever argument is
    // evaluated first.
    return First(World().OverlapCircle(point, radius, layerMask, std::span(&hit, 1)), hit);
}

std::uint64_t Physics2D::LayerChangeCount(int layerMask) {
    return World().LayerChangeCount(layerMask);
}

int Physics2D::OverlapPointNonAlloc(const Vector2& point, std::span<Ref<Collider2D>> results, int layerMask) {
    return World().OverlapPoint(point, layerMask, results);
}

Collider2D* Physics2D::OverlapPoint(const Vector2& point, int layerMask) {
    Ref<Collider2D> hit;
    return First(World().OverlapPoint(point, layerMask, std::span(&hit, 1)), hit);
}

int Physics2D::RaycastNonAlloc(const Vector2& origin, const Vector2& direction, std::span<RaycastHit2D> results,
                               float distance, int layerMask) {
    // A ray is a circle cast of radius 0.
    return Cast(origin, 0, direction, distance, layerMask, results);
}

RaycastHit2D Physics2D::Raycast(const Vector2& origin, const Vector2& direction, float distance, int layerMask) {
    RaycastHit2D hit;
    Cast(origin, 0, direction, distance, layerMask, std::span(&hit, 1));
    // A miss writes nothing, so the hit goes back as it was constructed.
    return hit;
}

int Physics2D::CircleCastNonAlloc(const Vector2& origin, float radius, const Vector2& direction,
                                  std::span<RaycastHit2D> results, float distance, int layerMask) {
    return Cast(origin, radius, direction, distance, layerMask, results);
}

RaycastHit2D Physics2D::CircleCast(const Vector2& origin, float radius, const Vector2& direction, float distance,
                                   int layerMask) {
    RaycastHit2D hit;
    Cast(origin, radius, direction, distance, layerMask, std::span(&hit, 1));
    return hit;
}

Vector2 Physics2D::ClosestPoint(const Vector2& position, const Collider2D* collider) {
    // Without a collider the position itself comes back, which a caller measures as distance 0.
    return collider ? collider->ClosestPoint(position) : position;
}

int Physics2D::GetLayerCollisionMask(int layer) {
    return World().LayerMask(layer);
}

void Physics2D::SetLayerCollisionMask(int layer, int mask) {
    // The world keeps the matrix symmetric: a new mask for layer 3 also rewrites bit 3 in the
    // other layers' masks.
    World().SetLayerMask(layer, mask);
}

bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) {
    // Checked here because shifting by 32 or more is undefined. A layer1 out of range needs no
    // check: its mask reads as 0, so the pair counts as ignored.
    if (layer2 < 0 || layer2 > 31) return true;
    return !(static_cast<unsigned>(World().LayerMask(layer1)) >> layer2 & 1u);
}

void Physics2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (layer2 < 0 || layer2 > 31) return;
    const int mask = World().LayerMask(layer1);
    // Ignoring layer 1 turns mask 1111 into 1101. A layer1 out of range is logged by the world and
    // changes nothing.
    World().SetLayerMask(layer1, ignore ? mask & ~(1 << layer2) : mask | (1 << layer2));
}

void Physics2D::Simulate() {
    // Asked for from inside a step's trigger callback, this logs an error and does nothing.
    World().Step();
}

void Physics2D::SyncTransforms() {
    World().Sync();
}

const std::vector<TriggerEvent2D>& Physics2D::triggerEvents() {
    // Exits sent while a collider is being destroyed are delivered from a list of their own and do
    // not show up here.
    return World().events();
}

int Physics2D::contactCount() {
    return World().contactCount();
}

void Physics2D::SetBroadphase(Broadphase b) {
    World().SetBroadphase(b);
}

Physics2D::Broadphase Physics2D::broadphase() {
    return World().broadphase();
}

void Physics2D::SetGridCellSize(float size) {
    // The grid rounds to a power of two, so 3 reads back as 4; a size that is not positive and
    // finite is logged and the old one stays.
    World().SetCellSize(size);
}

float Physics2D::gridCellSize() {
    return World().cellSize();
}

}  // namespace engine
