/*
 * Turns per-frame polling of mouse button 0 into down, up, click and drag events. LateUpdate
 * compares this frame's button and position with those kept from the last frame, and isClick
 * carries the verdict on a press until its release. One shared reference names the current
 * tracker; Awake sets it and OnDestroy clears it.
 */
#include "ui/widgets/InputControl.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Runtime.h"

namespace game {

engine::Ref<InputControl>& InputControl::_instance() {
    static engine::Ref<InputControl> instance;
    // A static initialiser runs once, so the hook is added on the first call only, and a runtime
    // reset empties the reference.
    static const bool hooked = [] {
        engine::Runtime::AddResetHook([] { instance = nullptr; });
        return true;
    }();
    (void)hooked;
    return instance;
}

InputControl* InputControl::Instance() {
    if (_instance()) return _instance().get();
    if (auto* any = engine::Object::FindObjectOfType<InputControl>()) {
        _instance() = any;
        return any;
    }
    // Nothing is stored here, because the new component records itself in Awake.
    return engine::GameObject::Create("VelkInputControl")->AddComponent<InputControl>();
}

bool InputControl::CheckInstance() {
    return static_cast<bool>(_instance());
}

bool InputControl::JudgeMove(engine::Vector2 p1, engine::Vector2 p2) {
    // Compares squares and so needs no root: a step of (6, 8) gives 100 and is still a click, (8,
    // 8) gives 128 and is not.
    return (p1 - p2).sqrMagnitude() > kClickSqrDistance;
}

void InputControl::SetActive(bool tag) {
    isActive = tag;
    // Forgetting the old press on activation makes a button that is already held count as a new
    // press in the next LateUpdate.
    if (tag) isPress = isClick = false;
}

void InputControl::Awake() {
    _instance() = this;
    // Raising the events never finds them empty.
    EVENT_MOUSE_DOWN.Add([](engine::Vector2) {});
    EVENT_MOUSE_UP.Add([](engine::Vector2) {});
    EVENT_MOUSE_DRAG.Add([](engine::Vector2) {});
    EVENT_MOUSE_CLICK.Add([](engine::Vector2) {});
}

void InputControl::Start() {
    isActive = true;
    isPress = isClick = false;
}

void InputControl::OnDestroy() {
    // A tracker that has been replaced must not clear the reference to its successor.
    if (_instance().get() == this) _instance() = nullptr;
}

void InputControl::LateUpdate() {
    if (!isActive) return;
    tempPress = engine::Input::GetMouseButton(0);
    const engine::Vector3 mouse = engine::Input::mousePosition();
    tempMousePosition = {mouse.x, mouse.y};
    if (tempPress != isPress) {
        if (tempPress) {
            isClick = true;
            EVENT_MOUSE_DOWN.Invoke(tempMousePosition);
        } else {
            EVENT_MOUSE_UP.Invoke(tempMousePosition);
            if (isClick) EVENT_MOUSE_CLICK.Invoke(tempMousePosition);
            isClick = false;
        }
    } else if (isClick) {
        // The frame that ends the click raises no drag; drags begin with the next frame the button
        // is held.
        if (JudgeMove(oldMousePosition, tempMousePosition)) isClick = false;
    } else if (tempPress) {
        EVENT_MOUSE_DRAG.Invoke(tempMousePosition - oldMousePosition);
    }
    // Saved last, since all the comparisons above need the previous frame's values.
    isPress = tempPress;
    oldMousePosition = tempMousePosition;
}

ENGINE_REGISTER_TYPE(InputControl);

}  // namespace game
