#pragma once

#include "platform/engine/KeyCode.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

#include <vector>

namespace engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
};

// Input state polled by game code; it changes only in the frame's input step,
// so every reader sees the same state for the whole frame. "Down" and "up"
// hold only in the frame they happened. The first finger of a gesture also
// drives mouse button 0 and the mouse position, as on a phone.
class Input {
public:
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();

    static int touchCount();
    // Out of range: logs and answers a default touch.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    static bool touchSupported() { return true; }
    // Off: only the first finger down is seen until it lifts.
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool on);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();

    // The frame's input step: ages last frame's state, feeds the input script
    // for this frame, then applies what was injected.
    static void Internal_BeginFrame();
    static void Internal_Reset();
};

}  // namespace engine
