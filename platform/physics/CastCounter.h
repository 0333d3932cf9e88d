#pragma once

#include <cstdint>

namespace engine {

// Ray and circle casts, 2D and 3D, asked for so far in this process: a benchmark shows with it that a frame
// makes none. The physics queries note each cast.
std::uint64_t PhysicsCastCount();
void NotePhysicsCast();

}  // namespace engine
