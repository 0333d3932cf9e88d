#pragma once

#include "platform/engine/Vector3.h"

#include <cstdint>

namespace engine {

class Transform;

// A transform's local position kept in its mover's own storage (a record in a contiguous array that a system
// steps thousands of times a frame) instead of in the transform. The mover writes it with Move; the transform
// bound to it (Transform::BindSource) reads it on every query, and its own writes land here, so every reader
// sees what SetLocalPosition would have given while the mover's step touches no scattered object.
struct TransformSource {
    Vector3 localPosition;
    // Moves made here while bound: the transform counts them as its own changes when it is next read.
    std::uint32_t moves = 0;
    // The transform reading from here, or null; it unbinds itself when it gets a child, is replaced or dies.
    Transform* bound = nullptr;

    // The same arithmetic as Transform::MoveLocalPosition.
    void Move(const Vector3& delta) {
        localPosition = localPosition + delta;
        ++moves;
        ++totalMoves;
    }

    // Every Move anywhere: a part of Transform::globalChangeVersion().
    static inline std::uint64_t totalMoves = 0;
};

}  // namespace engine
