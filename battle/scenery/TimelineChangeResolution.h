#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeRegistry.h"

namespace game {

// Scales the render resolution during a cut scene: `ChangeResolution(rate)` (a timeline signal) sets the
// native screen size times `rate`, full screen.
class TimelineChangeResolution : public engine::Behaviour {
public:
    int mNativeWidth_ = 0;
    int mNativeHeight_ = 0;

    void ChangeResolution(float rate);

    static void Reflect(engine::TypeBuilder<TimelineChangeResolution>&) {}

protected:
    void Start() override;
};

}  // namespace game
