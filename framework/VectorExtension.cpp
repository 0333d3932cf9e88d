/*
 * Random offsets and distances for the vector types. Each random component is drawn separately
 * through Centred, and the integer distances share SquaredF, which works in float.
 */
#include "framework/VectorExtension.h"

#include "platform/engine/Random.h"

#include <cmath>
#include <cstdlib>

namespace game {
namespace {

// The sign of `r` is dropped, so it acts as a full width: 4 and -4 both give offsets from -2 to 2.
float Centred(float r) {
    float a = std::fabs(r);
    return engine::Random::Range(0.0f, a) - a / 2;
}

// Halving is integer division: for 5 a draw of 0 gives -2 and a draw of 4 gives 2.
int Centred(int r) {
    int a = std::abs(r);
    return engine::Random::Range(0, a) - a / 2;
}

float SquaredF(float dx, float dy, float dz) {
    return dx * dx + dy * dy + dz * dz;
}

}  // namespace

engine::Vector3 VectorExtension::Random(const engine::Vector3& r) {
    // Braces evaluate left to right, so x, y and z take their draws in that order; keep it for
    // repeatable seeded results.
    return {Centred(r.x), Centred(r.y), Centred(r.z)};
}
engine::Vector2 VectorExtension::Random(const engine::Vector2& r) {
    return {Centred(r.x), Centred(r.y)};
}
Vector3Int VectorExtension::Random(const Vector3Int& r) {
    return {Centred(r.x), Centred(r.y), Centred(r.z)};
}
Vector2Int VectorExtension::Random(const Vector2Int& r) {
    return {Centred(r.x), Centred(r.y)};
}

int VectorExtension::DistanceWithOutSqrt(const Vector3Int& a, const Vector3Int& b) {
    // (0,0,0) to (3,4,0) gives 25. Float holds whole numbers exactly only up to 16777216, so
    // larger squares may be rounded.
    return static_cast<int>(
        SquaredF(static_cast<float>(a.x - b.x), static_cast<float>(a.y - b.y), static_cast<float>(a.z - b.z)));
}
int VectorExtension::DistanceWithOutSqrt(const Vector2Int& a, const Vector2Int& b) {
    return static_cast<int>(SquaredF(static_cast<float>(a.x - b.x), static_cast<float>(a.y - b.y), 0));
}
float VectorExtension::Distance(const Vector3Int& a, const Vector3Int& b) {
    return std::sqrt(
        SquaredF(static_cast<float>(a.x - b.x), static_cast<float>(a.y - b.y), static_cast<float>(a.z - b.z)));
}
float VectorExtension::Distance(const Vector2Int& a, const Vector2Int& b) {
    return std::sqrt(SquaredF(static_cast<float>(a.x - b.x), static_cast<float>(a.y - b.y), 0));
}

}  // namespace game
