#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector2.h"
#include "platform/ui/PointerEventData.h"

#include <map>
#include <vector>

namespace engine {

// Routes pointers to UI objects. Polled touches (or mouse button 0 without touches) are dispatched in the
// frame's input step; tests and tools may drive pointers directly with PointerDown/Move/Up, which act at once.
class EventSystem : public Behaviour {
public:
    int pixelDragThreshold = 10;
    bool sendNavigationEvents = true;

    // The first enabled event system, or nullptr.
    static EventSystem* current();
    // The current one, creating a bare "EventSystem" object when there is none.
    static EventSystem* EnsureCurrent();

    // Every hit at the point, topmost first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
    // Whether the pointer (-1: the mouse or first touch) is over any UI hit.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // Whether anything of the UI would be hit at the point.
    static bool IsPointerOverUI(Vector2 screenPoint);

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(GameObject* go);

    // Direct pointer driving, as a finger would: down, any number of moves, up.
    void PointerDown(int pointerId, Vector2 position);
    void PointerMove(int pointerId, Vector2 position);
    void PointerUp(int pointerId, Vector2 position);
    // A wheel or two-finger scroll over the point.
    void Scroll(Vector2 position, Vector2 delta);
    // Ends every pointer without clicks (focus loss).
    void CancelAll();

    // Reads this frame's polled input; run by the input step.
    void Process();

    static void Reflect(TypeBuilder<EventSystem>& t);

protected:
    void Awake() override;
    void OnDisable() override;

private:
    PointerEventData& Pointer(int id);
    void UpdateHover(PointerEventData& e, GameObject* target);
    void Raycast(PointerEventData& e);
    void ProcessDrag(PointerEventData& e);
    void Release(PointerEventData& e);

    std::map<int, PointerEventData> pointers_;
    std::map<int, bool> pressed_;
    Ref<GameObject> selected_;
};

}  // namespace engine
