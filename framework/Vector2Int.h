/*
 * Whole-number grid vectors compared member by member, with a text form such as "(3, -2)" built by
 * the engine's formatter.
 */
#pragma once

#include "platform/engine/StringFormat.h"

#include <string>

namespace game {

// Integer grid vectors (the engine layer has only float vectors).
struct Vector2Int {
    int x = 0;
    int y = 0;

    bool operator==(const Vector2Int&) const = default;
    Vector2Int operator+(const Vector2Int& o) const { return {x + o.x, y + o.y}; }
    Vector2Int operator-(const Vector2Int& o) const { return {x - o.x, y - o.y}; }
    std::string ToString() const { return engine::StringFormat::Format("({0}, {1})", x, y); }
};

// Has equality and text but no operators for sums, so VectorExtension subtracts its fields one by
// one.
struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    bool operator==(const Vector3Int&) const = default;
    std::string ToString() const { return engine::StringFormat::Format("({0}, {1}, {2})", x, y, z); }
};

}  // namespace game
