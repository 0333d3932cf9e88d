#pragma once

#include "platform/engine/Vector3.h"

namespace game {

// The clip of a scrolling map (the scenery's `LoopMapClip`): where a clip begins and ends, as offsets from
// its object, so the next clip of a multi-clip stage joins on.
class ILoopMapClip {
public:
    virtual ~ILoopMapClip() = default;
    virtual engine::Vector3 ClipStartPosition() const = 0;
    virtual engine::Vector3 ClipEndPosition() const = 0;
};

// The moving root of a scrolling map (the scenery's `ScrollMapObject`); its world position is where the clip
// has scrolled to.
class IScrollMapObject {
public:
    virtual ~IScrollMapObject() = default;
};

}  // namespace game
