#pragma once

#include "controller/links/LinkSlot.h"

#include <string>

namespace game {

// What cut-scene timelines ask of the battle through their signals (the scenery's `TimelineCallbacks`): clear
// the looping map, show or hide the boss bar, remove the last scrolling-map object, and load the next map.
// The controller holds one (`GameManager::TimelineCallbacks()`); `ControllerTimelineCallbacks` does the
// battle's own steps, and a mode that changes maps its own way installs one of its own.
class ITimelineCallbacks {
public:
    virtual ~ITimelineCallbacks() = default;

    virtual void ClearLoopMapSystem() = 0;
    virtual void ShowOrHideBossHp(bool show) = 0;
    virtual void DestoryLastScrollMapObject(const std::string& name) = 0;
    // Starts the next-map routine on the controller, so that it outlives the timeline's object.
    virtual void InitAndShowNextScrollMap() = 0;
};

class ControllerTimelineCallbacks;

}  // namespace game
