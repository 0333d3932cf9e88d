#pragma once

#include "platform/engine/Input.h"

#include <cstddef>
#include <deque>

namespace engine {

// One injected device event, applied at the next input step.
struct InputEvent {
    enum class Kind { Touch, Key, MouseButton, MouseMove };
    Kind kind = Kind::Touch;
    int id = 0;  // finger id, key code or mouse button
    Vector2 position;
    TouchPhase phase = TouchPhase::Began;
    bool down = false;
};

// Feeds input as a device would. Events apply at the next input step, in
// order; a second event for the same finger, key or button waits for the
// following frame, so a press and release injected together still give one
// "down" frame and one "up" frame.
class InputInjector {
public:
    static void Touch(int fingerId, Vector2 position, TouchPhase phase);
    static void Key(KeyCode key, bool down);
    static void Mouse(int button, Vector2 position, bool down);
    static void MouseMove(Vector2 position);
    // Press now, release in the following frame.
    static void Tap(Vector2 position, int fingerId = 0);
    static void PressKey(KeyCode key);

    static std::size_t Pending();
    static void Internal_Reset();
    static std::deque<InputEvent>& Internal_Queue();
};

}  // namespace engine
