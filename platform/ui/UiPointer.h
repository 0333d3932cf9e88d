#pragma once

#include "platform/engine/Vector2.h"

namespace engine {

class Component;

// Drives the event system the way a finger would, at once (no frame needed): press, move and release at a
// control's centre or at a screen point. Creates an event system when the scene has none.
struct UiPointer {
    static Vector2 ScreenPointOf(const Component* control);
    static void Press(Vector2 screenPoint, int pointerId = 0);
    static void Move(Vector2 screenPoint, int pointerId = 0);
    static void Release(Vector2 screenPoint, int pointerId = 0);
    static void Tap(Vector2 screenPoint, int pointerId = 0);
    // Press at the control's centre and release there.
    static void Tap(const Component* control, int pointerId = 0);
    // Press at `from`, move in `steps` equal moves to `to`, release there.
    static void Drag(Vector2 from, Vector2 to, int steps = 5, int pointerId = 0);
};

}  // namespace engine
