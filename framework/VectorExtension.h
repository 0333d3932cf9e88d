/*
 * One set of overloads for float and integer vectors: the float distances forward to the engine
 * inline, the others are defined out of line. Squared distance keeps the same ordering as real
 * distance, so nearest-of comparisons can skip the root.
 */
#pragma once

#include "framework/Vector2Int.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace game {

// Random offsets centred on zero (from the engine's global stream) and distances.
struct VectorExtension {
    static engine::Vector3 Random(const engine::Vector3& r);
    static engine::Vector2 Random(const engine::Vector2& r);
    static Vector3Int Random(const Vector3Int& r);
    static Vector2Int Random(const Vector2Int& r);

    static float DistanceWithOutSqrt(const engine::Vector3& a, const engine::Vector3& b) {
        return (a - b).sqrMagnitude();
    }
    static float DistanceWithOutSqrt(const engine::Vector2& a, const engine::Vector2& b) {
        return (a - b).sqrMagnitude();
    }
    // Returns the square, so compare it with a squared radius: points 5 apart give 25, to be
    // tested against radius * radius.
    static int DistanceWithOutSqrt(const Vector3Int& a, const Vector3Int& b);
    static int DistanceWithOutSqrt(const Vector2Int& a, const Vector2Int& b);
    static float Distance(const engine::Vector3& a, const engine::Vector3& b) {
        return engine::Vector3::Distance(a, b);
    }
    static float Distance(const engine::Vector2& a, const engine::Vector2& b) {
        return engine::Vector2::Distance(a, b);
    }
    static float Distance(const Vector3Int& a, const Vector3Int& b);
    static float Distance(const Vector2Int& a, const Vector2Int& b);
};

}  // namespace game
