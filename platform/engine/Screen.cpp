/*
 * Keeps the display's size, mode, dpi, safe area and sleep setting in one function-local state
 * that the getters read. A requested resolution waits in a pending slot until the Input phase,
 * when Internal_BeginFrame moves it into the current mode; a direct size change skips the slot.
 * The frame step and the reset hook are registered during static initialisation.
 */
#include "platform/engine/Screen.h"

#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"

namespace engine {
namespace {

struct Mode {
    int width = 1080;
    int height = 1920;
    bool fullScreen = true;
};

struct ScreenState {
    Mode mode;
    std::optional<Mode> pending;
    std::optional<Rect> safeArea;  // none: the whole screen
    float dpi = 440.0f;
    int sleepTimeout = SleepTimeout::SystemSetting;
};

ScreenState& S() {
    static ScreenState s;
    return s;
}

bool Valid(int w, int h) {
    if (w > 0 && h > 0) return true;
    Log::Errorf("Screen: resolution {}x{} refused", w, h);
    return false;
}

}  // namespace

int Screen::width() {
    return S().mode.width;
}
int Screen::height() {
    return S().mode.height;
}
float Screen::dpi() {
    return S().dpi;
}
void Screen::SetDpi(float dpi) {
    S().dpi = dpi;
}
int Screen::refreshRate() {
    return 60;
}
bool Screen::fullScreen() {
    return S().mode.fullScreen;
}

// A later request replaces a waiting one: 800x600 then 1280x720 leaves only 1280x720 pending, and
// width() answers the old value until the step runs. A refused size leaves the earlier request in
// place.
void Screen::SetResolution(int w, int h, bool fullScreen) {
    if (Valid(w, h)) S().pending = Mode{w, h, fullScreen};
}

void Screen::SetSize(int w, int h) {
    if (!Valid(w, h)) return;
    S().mode.width = w;
    S().mode.height = h;
    // Drops a waiting SetResolution, which would otherwise overwrite this size at the next
    // Internal_BeginFrame.
    S().pending.reset();
}

Rect Screen::safeArea() {
    const auto& s = S();
    // The fallback is worked out at each call, so it follows later size changes; an area that was
    // set stays as given.
    return s.safeArea.value_or(Rect(0, 0, static_cast<float>(s.mode.width), static_cast<float>(s.mode.height)));
}
void Screen::SetSafeArea(const Rect& area) {
    S().safeArea = area;
}
int Screen::sleepTimeout() {
    return S().sleepTimeout;
}
void Screen::SetSleepTimeout(int value) {
    S().sleepTimeout = value;
}

void Screen::Internal_BeginFrame() {
    auto& s = S();
    if (!s.pending) return;
    s.mode = *s.pending;
    s.pending.reset();
}

void Screen::Internal_Reset() {
    S() = ScreenState{};
}

namespace {

// Between tests the runtime's reset puts this state back to start-up values.
[[maybe_unused]] const bool kRegistered = [] {
    Runtime::AddSystem(FramePhase::Input, "Screen", &Screen::Internal_BeginFrame, -1001);
    Runtime::AddResetHook(&Screen::Internal_Reset);
    return true;
}();

}  // namespace

}  // namespace engine
