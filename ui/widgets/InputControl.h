#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector2.h"

namespace game {

// The scene's tracker of the primary pointer (mouse button 0, which the first touch drives) for code outside
// the UI toolkit's event system: press, release, click (a press that never moved more than 10 pixels between
// two frames) and, once a press is no click, its movement every frame.
class InputControl : public engine::Behaviour {
public:
    using MouseDownEvent = engine::Event<engine::Vector2>;
    using MouseUpEvent = engine::Event<engine::Vector2>;
    using MouseDragEvent = engine::Event<engine::Vector2>;
    using MouseClickEvent = engine::Event<engine::Vector2>;
    static constexpr float kClickSqrDistance = 100;

    bool isActive = false;
    bool isPress = false;
    bool isClick = false;
    bool tempPress = false;
    engine::Vector2 oldMousePosition;
    engine::Vector2 tempMousePosition;
    MouseDownEvent EVENT_MOUSE_DOWN;
    MouseUpEvent EVENT_MOUSE_UP;
    MouseDragEvent EVENT_MOUSE_DRAG;
    MouseClickEvent EVENT_MOUSE_CLICK;

    // The scene's tracker, found or made ("VelkInputControl").
    static InputControl* Instance();
    static bool CheckInstance();
    void SetActive(bool tag);
    // Whether the pointer moved too far between two frames to stay a click.
    static bool JudgeMove(engine::Vector2 p1, engine::Vector2 p2);

    static void Reflect(engine::TypeBuilder<InputControl>&) {}

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    static engine::Ref<InputControl>& _instance();
};

}  // namespace game
