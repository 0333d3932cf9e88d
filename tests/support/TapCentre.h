#pragma once

// A finger's tap on a UI object, as the road's input script makes it: at the centre of the object's rectangle on
// screen, through the event system's hit test.
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/InputScript.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"
#include "platform/ui/RectTransform.h"
#include "screens/road/TapTargets.h"

#include <string>

namespace testsupport {

// Taps the centre of `c`'s rectangle (pressed in the next frame, lifted in the one after) and steps `framesAfter`
// frames. The tap is made even when something else takes the touch there, as a finger's would be; the answer says
// why the touch missed `c` (what took it), empty when it reached it.
inline std::string TapCentre(const engine::Component& c, int framesAfter = 2) {
    const engine::RectTransform* rect = engine::RectTransform::Of(&c);
    if (!rect) return c.gameObject()->name() + " has no rectangle on screen";
    const engine::Vector2 p = game::ScreenCentreOf(*rect);
    std::string misses = game::TouchMisses(p, *c.gameObject());
    engine::InputScript::Parse("frame " + std::to_string(engine::Time::frameCount() + 1) + " tap " +
                                   std::to_string(p.x) + " " + std::to_string(p.y),
                               "tap");
    engine::Runtime::RunFrames(framesAfter, 1.0 / 60.0);
    return misses;
}

}  // namespace testsupport
