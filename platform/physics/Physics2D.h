#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/physics/RaycastHit2D.h"
#include "platform/physics/TriggerEvent2D.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class Collider2D;

// The 2D physics world: triggers and queries over the enabled colliders on active objects. Nothing is
// simulated. Placements are taken from the transforms before each step and each query.
//
// A pair of colliders meets when both are enabled on active objects, at least one has a body and one is a
// trigger, they are not on the same body, and the layer collision matrix lets their layers meet. Each fixed
// step (after FixedUpdate) reports enter on the first step a pair overlaps, stay on every later one and exit
// once it does not, or once a collider of it is disabled or deactivated (at the next step) or destroyed (during
// its destruction). See ITriggerHandler2D for who hears of them and in which order.
//
// Queries see triggers too and every layer of the mask (default: all but "Ignore Raycast"). They fill the
// caller's buffer up to its size, answer how many they wrote and leave later entries alone. Overlaps come in
// collider instance-id order, casts by distance (then id). A cast that starts inside a collider hits it at 0.
class Physics2D {
public:
    // All layers but the one named "Ignore Raycast" in the project settings.
    static int DefaultRaycastLayers();
    static constexpr int AllLayers = -1;

    static int OverlapCircleNonAlloc(const Vector2& point, float radius, std::span<Ref<Collider2D>> results,
                                     int layerMask = DefaultRaycastLayers());
    static Collider2D* OverlapCircle(const Vector2& point, float radius, int layerMask = DefaultRaycastLayers());
    static int OverlapPointNonAlloc(const Vector2& point, std::span<Ref<Collider2D>> results,
                                    int layerMask = DefaultRaycastLayers());
    static Collider2D* OverlapPoint(const Vector2& point, int layerMask = DefaultRaycastLayers());
    // `distance` < 0 means unbounded; the direction need not be unit length.
    static int RaycastNonAlloc(const Vector2& origin, const Vector2& direction, std::span<RaycastHit2D> results,
                               float distance = -1, int layerMask = DefaultRaycastLayers());
    static RaycastHit2D Raycast(const Vector2& origin, const Vector2& direction, float distance = -1,
                                int layerMask = DefaultRaycastLayers());
    // A zero direction (or distance 0) reports what the circle overlaps where it is, all at distance 0.
    static int CircleCastNonAlloc(const Vector2& origin, float radius, const Vector2& direction,
                                  std::span<RaycastHit2D> results, float distance = -1,
                                  int layerMask = DefaultRaycastLayers());
    static RaycastHit2D CircleCast(const Vector2& origin, float radius, const Vector2& direction, float distance = -1,
                                   int layerMask = DefaultRaycastLayers());
    static Vector2 ClosestPoint(const Vector2& position, const Collider2D* collider);
    // Steps whenever a collider on one of the mask's layers comes, goes, moves or changes its shape (the
    // placements are taken first): while it stays, every query on those layers answers what it answered before.
    static std::uint64_t LayerChangeCount(int layerMask);

    // The symmetric 32 x 32 layer matrix: read from the project settings ("physics2D"/"layerCollisions") on
    // first use after a reset; changed here for this run.
    static int GetLayerCollisionMask(int layer);
    static void SetLayerCollisionMask(int layer, int mask);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);

    // Runs one physics step now (the fixed step does this by itself).
    static void Simulate();
    // Takes the placements now (each step and query does this by itself).
    static void SyncTransforms();
    // The callbacks of the last step, in delivery order (valid until the next step).
    static const std::vector<TriggerEvent2D>& triggerEvents();
    // Overlapping pairs that met in the last step.
    static int contactCount();

    // The broadphase: the grid by default; brute force tries every pair (for checking the grid, same results).
    enum class Broadphase { Grid, BruteForce };
    static void SetBroadphase(Broadphase b);
    static Broadphase broadphase();
    // Side of the grid's square cells in world units (settings: "physics2D"/"gridCellSize", default 1).
    static void SetGridCellSize(float size);
    static float gridCellSize();
};

}  // namespace engine
