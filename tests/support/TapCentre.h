#pragma once

// A finger's tap on a UI object, as the road's input script makes it: at the centre of the object's rectangle on
// screen, through the event system's hit test.
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/InputScript.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

#include <gtest/gtest.h>

#include <string>

namespace testsupport {

// The screen point at the centre of the rectangle of `c`'s object.
inline engine::Vector2 ScreenCentre(const engine::Component& c) {
    const engine::RectTransform* rect = engine::RectTransform::Of(&c);
    if (!rect) return engine::RectTransformUtility::WorldToScreenPoint(nullptr, c.transform()->position());
    const engine::Canvas* canvas = rect->GetComponentInParent<engine::Canvas>();
    const engine::Vector2 mid = rect->rect().center();
    return engine::RectTransformUtility::WorldToScreenPoint(canvas ? canvas->eventCamera() : nullptr,
                                                            rect->TransformPoint({mid.x, mid.y, 0}));
}

// Whether a touch at the centre of `c` lands on its object or below it; when it does not, what takes it.
inline ::testing::AssertionResult CentreReaches(const engine::Component& c) {
    const engine::Vector2 p = ScreenCentre(c);
    const std::string at = " at (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
    if (p.x < 0 || p.y < 0 || p.x > static_cast<float>(engine::Screen::width()) ||
        p.y > static_cast<float>(engine::Screen::height()))
        return ::testing::AssertionFailure() << c.gameObject()->name() << "'s centre is off screen" << at;
    const engine::EventSystem* events = engine::EventSystem::current();
    if (!events) return ::testing::AssertionFailure() << "no event system";
    const auto hits = events->RaycastAll(p);
    const engine::GameObject* top = hits.empty() ? nullptr : hits.front().gameObject.get();
    for (const engine::Transform* t = top ? top->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == c.gameObject()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "a touch on " << c.gameObject()->name() << at << " lands on "
                                         << (top ? top->name() : std::string("nothing"));
}

// Taps the centre of `c` (pressed in the next frame, lifted in the one after) and steps `framesAfter` frames.
// The tap is made even when something else takes the touch there, as a finger's would be; the answer says so.
inline ::testing::AssertionResult TapCentre(const engine::Component& c, int framesAfter = 2) {
    ::testing::AssertionResult reaches = CentreReaches(c);
    const engine::Vector2 p = ScreenCentre(c);
    engine::InputScript::Parse("frame " + std::to_string(engine::Time::frameCount() + 1) + " tap " +
                                   std::to_string(p.x) + " " + std::to_string(p.y),
                               "tap");
    engine::Runtime::RunFrames(framesAfter, 1.0 / 60.0);
    return reaches;
}

}  // namespace testsupport
