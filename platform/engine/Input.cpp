/*
 * Turns queued device events into the state that the polling calls read. Each input step clears
 * the previous step's edges, lets the input script queue what is due, then applies queued events
 * in order until one repeats a kind and id already handled in that step. Held keys, buttons and
 * touches carry over between steps, while down and up flags last for one. Touch events update the
 * touch list, and those of the primary finger are mirrored onto the mouse. A reset replaces the
 * whole state at once.
 */
#include "platform/engine/Input.h"

#include "platform/engine/InputInjector.h"
#include "platform/engine/InputScript.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"

#include <algorithm>
#include <array>
#include <set>
#include <utility>

namespace engine {
namespace {

constexpr int kMouseButtons = 3;

struct InputState {
    std::set<int> keysHeld, keysDown, keysUp;
    std::array<bool, kMouseButtons> mouseHeld{}, mouseDown{}, mouseUp{};
    Vector3 mouse;
    std::vector<Touch> touches;
    std::set<int> ignoredFingers;  // extra fingers while multi-touch is off
    int primaryFinger = -1;        // the finger that drives mouse button 0
    bool multiTouch = true;
};

InputState& S() {
    static InputState s;
    return s;
}

bool ValidButton(int b) {
    return b >= 0 && b < kMouseButtons;
}

// An edge is recorded only when the held state really changes, so a repeated press or a release
// without a press raises nothing. Buttons outside 0 to 2 are ignored.
void SetMouseButton(InputState& s, int button, bool down) {
    if (!ValidButton(button) || s.mouseHeld[button] == down) return;
    s.mouseHeld[button] = down;
    (down ? s.mouseDown : s.mouseUp)[button] = true;
}

void SetKey(InputState& s, int code, bool down) {
    if (down == (s.keysHeld.count(code) > 0)) return;
    if (down) {
        s.keysHeld.insert(code);
        s.keysDown.insert(code);
    } else {
        s.keysHeld.erase(code);
        s.keysUp.insert(code);
    }
}

void BeginTouch(InputState& s, const InputEvent& e) {
    // The extra finger is remembered, not just dropped, so it stays ignored until its own lift
    // even if the first finger leaves earlier.
    if (!s.multiTouch && !s.touches.empty()) {
        s.ignoredFingers.insert(e.id);
        return;
    }
    s.touches.push_back({e.id, e.position, Vector2::zero(), 1, TouchPhase::Began});
    // The mouse goes to a finger that begins while no finger is primary. One already down is not
    // promoted when the primary finger lifts.
    if (s.primaryFinger < 0) {
        s.primaryFinger = e.id;
        s.mouse = Vector3(e.position);
        SetMouseButton(s, 0, true);
    }
}

void ApplyTouch(InputState& s, const InputEvent& e) {
    if (s.ignoredFingers.count(e.id)) {
        if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled) s.ignoredFingers.erase(e.id);
        return;
    }
    auto it = std::find_if(s.touches.begin(), s.touches.end(), [&](const Touch& t) { return t.fingerId == e.id; });
    if (it == s.touches.end()) {
        // A finger that was never put down can only begin.
        if (e.phase == TouchPhase::Began) BeginTouch(s, e);
        return;
    }
    // A repeated Began for a finger still in the list counts as a move, so it keeps its entry and
    // raises no second press.
    TouchPhase phase = e.phase == TouchPhase::Began ? TouchPhase::Moved : e.phase;
    // The delta needs the old position, so it is taken before the overwrite: from (10, 10) to (14,
    // 13) gives (4, 3).
    it->deltaPosition = e.position - it->position;
    it->position = e.position;
    it->phase = phase;
    if (e.id != s.primaryFinger) return;
    s.mouse = Vector3(e.position);
    // The lifted touch stays in the list so that this frame's readers can see its final phase; Age
    // removes it in the next step.
    if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) SetMouseButton(s, 0, false);
}

void Apply(InputState& s, const InputEvent& e) {
    switch (e.kind) {
        case InputEvent::Kind::Touch:
            ApplyTouch(s, e);
            break;
        case InputEvent::Kind::Key:
            SetKey(s, e.id, e.down);
            break;
        case InputEvent::Kind::MouseButton:
            s.mouse = Vector3(e.position);
            SetMouseButton(s, e.id, e.down);
            break;
        case InputEvent::Kind::MouseMove:
            s.mouse = Vector3(e.position);
            break;
    }
}

// Last frame's edges end; lifted fingers leave; the rest hold still until moved.
void Age(InputState& s) {
    s.keysDown.clear();
    s.keysUp.clear();
    s.mouseDown.fill(false);
    s.mouseUp.fill(false);
    // Lifted touches must go before the loop below marks the remaining ones Stationary, or they
    // would lose the phase that identifies them and never leave.
    std::erase_if(s.touches,
                  [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    if (s.primaryFinger >= 0 &&
        std::none_of(s.touches.begin(), s.touches.end(), [&](const Touch& t) { return t.fingerId == s.primaryFinger; }))
        s.primaryFinger = -1;
    for (Touch& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2::zero();
    }
}

}  // namespace

bool Input::GetMouseButton(int b) {
    return ValidButton(b) && S().mouseHeld[b];
}
bool Input::GetMouseButtonDown(int b) {
    return ValidButton(b) && S().mouseDown[b];
}
bool Input::GetMouseButtonUp(int b) {
    return ValidButton(b) && S().mouseUp[b];
}
Vector3 Input::mousePosition() {
    return S().mouse;
}

int Input::touchCount() {
    return static_cast<int>(S().touches.size());
}
Touch Input::GetTouch(int index) {
    const auto& t = S().touches;
    if (index < 0 || index >= static_cast<int>(t.size())) {
        Log::Errorf("Input.GetTouch: index {} out of range ({} touches)", index, t.size());
        return Touch{};
    }
    return t[static_cast<std::size_t>(index)];
}
// This is a reference to the live list, so its contents change at the next input step; copy it to
// keep a frame's touches.
const std::vector<Touch>& Input::touches() {
    return S().touches;
}
bool Input::multiTouchEnabled() {
    return S().multiTouch;
}
// Touches already down are kept, and fingers already being ignored stay so until they lift.
void Input::SetMultiTouchEnabled(bool on) {
    S().multiTouch = on;
}

bool Input::GetKey(KeyCode k) {
    return S().keysHeld.count(static_cast<int>(k)) > 0;
}
bool Input::GetKeyDown(KeyCode k) {
    return S().keysDown.count(static_cast<int>(k)) > 0;
}
bool Input::GetKeyUp(KeyCode k) {
    return S().keysUp.count(static_cast<int>(k)) > 0;
}
bool Input::anyKey() {
    const auto& s = S();
    return !s.keysHeld.empty() || std::any_of(s.mouseHeld.begin(), s.mouseHeld.end(), [](bool b) { return b; });
}
bool Input::anyKeyDown() {
    const auto& s = S();
    return !s.keysDown.empty() || std::any_of(s.mouseDown.begin(), s.mouseDown.end(), [](bool b) { return b; });
}

void Input::Internal_BeginFrame() {
    InputState& s = S();
    // Aging comes before any event is applied; afterwards it would wipe the edges raised in this
    // very step.
    Age(s);
    InputScript::Internal_Feed(Time::frameCount());
    auto& queue = InputInjector::Internal_Queue();
    std::set<std::pair<int, int>> touched;  // (kind, id) already changed this frame
    while (!queue.empty()) {
        // Copied because pop_front destroys the queued element before Apply uses it.
        const InputEvent e = queue.front();
        // Stopping here, rather than skipping the event, keeps the queue in order: everything
        // behind it waits too. A queued tap is Began then Ended for finger 0, so Began applies now
        // and Ended stays at the front for the next frame.
        if (!touched.insert({static_cast<int>(e.kind), e.id}).second) break;
        queue.pop_front();
        Apply(s, e);
    }
}

void Input::Internal_Reset() {
    S() = InputState{};
}

namespace {

// Between tests the runtime's reset puts this state back to start-up values.
[[maybe_unused]] const bool kRegistered = [] {
    // Ahead of everything else in the input step: polled state is ready before
    // the event system and main-thread posts read it.
    Runtime::AddSystem(FramePhase::Input, "Input", &Input::Internal_BeginFrame, -1000);
    Runtime::AddResetHook(&Input::Internal_Reset);
    return true;
}();

}  // namespace

}  // namespace engine
