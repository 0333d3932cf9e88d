#pragma once

#include "platform/engine/Rect.h"

#include <optional>

namespace engine {

struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

// The display, in pixels. Headless it is a 1080 × 1920 portrait phone unless
// set. SetResolution takes effect at the next frame's input step, as a device
// applies a mode change; SetSize and SetSafeArea (tests, app options) act now.
class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    static void SetDpi(float dpi);
    static int refreshRate();
    static bool fullScreen();
    static void SetResolution(int width, int height, bool fullScreen = true);
    static void SetSize(int width, int height);
    // The part of the screen clear of notches and rounded corners; the whole
    // screen unless set.
    static Rect safeArea();
    static void SetSafeArea(const Rect& area);
    static int sleepTimeout();
    static void SetSleepTimeout(int value);

    static void Internal_BeginFrame();
    static void Internal_Reset();
};

}  // namespace engine
