/*
 * Packs each injected action into an event and appends it to one shared queue, which the input
 * step drains from the front. Fields that a kind does not use get filler values.
 */
#include "platform/engine/InputInjector.h"

#include "platform/engine/Runtime.h"

namespace engine {

std::deque<InputEvent>& InputInjector::Internal_Queue() {
    static std::deque<InputEvent> q;
    return q;
}

void InputInjector::Touch(int fingerId, Vector2 position, TouchPhase phase) {
    Internal_Queue().push_back({InputEvent::Kind::Touch, fingerId, position, phase, false});
}

void InputInjector::Key(KeyCode key, bool down) {
    Internal_Queue().push_back({InputEvent::Kind::Key, static_cast<int>(key), {}, TouchPhase::Began, down});
}

void InputInjector::Mouse(int button, Vector2 position, bool down) {
    Internal_Queue().push_back({InputEvent::Kind::MouseButton, button, position, TouchPhase::Began, down});
}

// Moves all carry id 0, so the input step applies at most one a frame; three queued moves take
// three frames.
void InputInjector::MouseMove(Vector2 position) {
    Internal_Queue().push_back({InputEvent::Kind::MouseMove, 0, position, TouchPhase::Moved, false});
}

void InputInjector::Tap(Vector2 position, int fingerId) {
    Touch(fingerId, position, TouchPhase::Began);
    Touch(fingerId, position, TouchPhase::Ended);
}

void InputInjector::PressKey(KeyCode key) {
    Key(key, true);
    Key(key, false);
}

// Includes events held over for a later frame, which lets the input script tell when its last
// release has been applied.
std::size_t InputInjector::Pending() {
    return Internal_Queue().size();
}
void InputInjector::Internal_Reset() {
    Internal_Queue().clear();
}

ENGINE_RESET_HOOK(&InputInjector::Internal_Reset)

}  // namespace engine
