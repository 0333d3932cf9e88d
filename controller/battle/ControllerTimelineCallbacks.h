#pragma once

#include "controller/links/ITimelineCallbacks.h"
#include "controller/links/LinkSlot.h"

#include <string>

namespace game {

// The battle's own answers to the cut-scene timelines' callbacks: the looping map cleared (in endless mode
// emptied, otherwise left without its map and switched off), the boss bar shown or hidden through the HUD's
// refresh event, a registered scrolling-map object destroyed, and the next map loaded by a routine of the
// controller. Each does nothing without a controller or the object it acts on.
class ControllerTimelineCallbacks : public ITimelineCallbacks {
public:
    void ClearLoopMapSystem() override;
    void ShowOrHideBossHp(bool show) override;
    void DestoryLastScrollMapObject(const std::string& name) override;
    void InitAndShowNextScrollMap() override;
};

using TimelineCallbacksSlot = LinkSlot<ITimelineCallbacks, ControllerTimelineCallbacks>;

}  // namespace game
