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
    // kBound is set while a transform reads from here; it clears it when it gets a child, is replaced or dies.
    // The other bits are the mover's own: a mover whose fast path needs the binding and a few switches of its
    // own tests them all with one compare.
    std::uint32_t flags = 0;
    static constexpr std::uint32_t kBound = 1;

    bool bound() const { return (flags & kBound) != 0; }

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
