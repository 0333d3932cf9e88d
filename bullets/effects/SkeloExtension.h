#pragma once

#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonGraphic.h"

namespace game {

// Copies a skeletal animation's data, skin and current animation between its world renderer and its UI
// renderer.
class SkeloExtension {
public:
    // The UI renderer takes the world renderer's data, skin and track-0 animation.
    static void CopyDataFrom(engine::SkeletonGraphic& sg, engine::SkeletonAnimation& sa);
    // The world renderer takes the UI renderer's data, skin and track-0 animation (no starting animation).
    static void CopyDataFrom(engine::SkeletonAnimation& sa, engine::SkeletonGraphic& sg);
};

}  // namespace game
