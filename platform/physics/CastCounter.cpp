/*
 * One plain counter for the process, raised with each noted cast and never reset.
 */
#include "platform/physics/CastCounter.h"

namespace engine {

namespace {

std::uint64_t gCasts = 0;

}  // namespace

std::uint64_t PhysicsCastCount() {
    return gCasts;
}

void NotePhysicsCast() {
    ++gCasts;
}

}  // namespace engine
