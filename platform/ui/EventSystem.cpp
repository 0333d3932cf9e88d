/*
 * Turns polled touches, or mouse button 0, into hover, press, click, drag and drop calls on UI
 * objects. An input-phase callback runs Process on the current event system, which feeds
 * PointerDown, PointerMove and PointerUp by pointer id. Each id keeps one PointerEventData between
 * calls, and that record carries hover, press, drag and click state from one step to the next.
 * Down and move raycast first, then update hover, then call the press or drag handlers. Release
 * ends a press in a fixed order: up, click or drop, end drag, exits.
 */
#include "platform/ui/EventSystem.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SpareVectors.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/GraphicRaycaster.h"

#include <algorithm>
#include <tuple>

namespace engine {

ENGINE_REGISTER_TYPE(EventSystem)

namespace {

constexpr int kMousePointer = -1;

bool InstallInputSystem() {
    Runtime::AddSystem(
        FramePhase::Input, "ui.events",
        [] {
            if (EventSystem* es = EventSystem::current()) es->Process();
        },
        100);
    return true;
}

// Topmost first.
bool DrawsAbove(const RaycastResult& a, const RaycastResult& b) {
    // Keys compare left to right, so a later one matters only when all before it tie: an overlay
    // hit with sorting order 0 still beats a camera hit with order 50.
    return std::tie(a.overlay, a.cameraDepth, a.sortingLayer, a.sortingOrder, a.depth) >
           std::tie(b.overlay, b.cameraDepth, b.sortingLayer, b.sortingOrder, b.depth);
}

// Objects from `go` up to (not including) `stop`.
std::vector<Ref<GameObject>> Chain(GameObject* go, const GameObject* stop) {
    // Held as Refs because handlers run while the list is walked; an entry destroyed meanwhile
    // reads as null and is skipped. A null `stop` takes the chain up to the scene root.
    std::vector<Ref<GameObject>> out;
    for (Transform* t = go ? go->transform() : nullptr; t && t->gameObject() != stop; t = t->parent()) {
        out.emplace_back(t->gameObject());
    }
    return out;
}

GameObject* CommonRoot(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    for (Transform* t = a->transform(); t; t = t->parent()) {
        // An object counts as its own root. Moving from a panel to a button inside it yields the
        // panel, so the panel gets no exit and only the objects below it get enter.
        if (b->transform() == t || b->transform()->IsChildOf(t)) return t->gameObject();
    }
    return nullptr;
}

}  // namespace

void EventSystem::Reflect(TypeBuilder<EventSystem>& t) {
    t.Field("pixelDragThreshold", &EventSystem::pixelDragThreshold);
    t.Field("sendNavigationEvents", &EventSystem::sendNavigationEvents);
}

void EventSystem::Awake() {
    // The static registers the callback once, however many event systems wake. The callback looks
    // up the current system on each run, so it keeps no pointer to this one.
    static const bool installed = InstallInputSystem();
    (void)installed;
}

void EventSystem::OnDisable() {
    CancelAll();
}

EventSystem* EventSystem::current() {
    ScratchVector<EventSystem*> systems;
    FindObjectsOfType(false, *systems);
    for (EventSystem* es : *systems) {
        if (es->isActiveAndEnabled()) return es;
    }
    return nullptr;
}

EventSystem* EventSystem::EnsureCurrent() {
    if (EventSystem* es = current()) return es;
    return GameObject::Create("EventSystem")->AddComponent<EventSystem>();
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const {
    Canvas::UpdateAllRootRects();
    std::vector<RaycastResult> hits;
    ScratchVector<GraphicRaycaster*> raycasters;
    FindObjectsOfType(false, *raycasters);
    for (GraphicRaycaster* r : *raycasters) r->Raycast(screenPoint, hits);
    // Stable, so hits with equal keys from different raycasters keep the order in which they were
    // gathered.
    std::stable_sort(hits.begin(), hits.end(), DrawsAbove);
    for (size_t i = 0; i < hits.size(); ++i) hits[i].index = static_cast<int>(i);
    return hits;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    // The map is ordered by id, so a missing mouse record is replaced by the one with the lowest
    // id.
    if (it == pointers_.end() && pointerId == kMousePointer && !pointers_.empty()) it = pointers_.begin();
    if (it != pointers_.end()) return it->second.pointerCurrentRaycast.isValid();
    // Only the mouse id falls back to a fresh raycast; another id without a record answers false.
    return pointerId == kMousePointer && IsPointerOverUI(Input::mousePosition().xy());
}

bool EventSystem::IsPointerOverUI(Vector2 screenPoint) {
    const EventSystem* es = current();
    if (!es) return false;
    return !es->RaycastAll(screenPoint).empty();
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    if (selected_.get() == go) return;
    BaseEventData data;
    if (GameObject* old = selected_.get()) {
        ExecuteEvents::Execute<IDeselectHandler>(old, [&](IDeselectHandler& h) { h.OnDeselect(data); });
    }
    // Assigned between the two calls: OnDeselect handlers still read the old object as selected,
    // OnSelect handlers the new one.
    selected_ = go;
    if (go) ExecuteEvents::Execute<ISelectHandler>(go, [&](ISelectHandler& h) { h.OnSelect(data); });
}

PointerEventData& EventSystem::Pointer(int id) {
    // Creates the record on first use. References into a std::map survive later insertions, so `e`
    // stays valid if a handler starts another pointer.
    PointerEventData& e = pointers_[id];
    e.pointerId = id;
    return e;
}

void EventSystem::Raycast(PointerEventData& e) {
    const std::vector<RaycastResult> hits = RaycastAll(e.position);
    // A miss stores an empty result, so the previous target does not linger in the record.
    e.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
}

// Exit events climb from the old target to the common root, enter events from the new one.
void EventSystem::UpdateHover(PointerEventData& e, GameObject* target) {
    GameObject* old = e.pointerEnter.get();
    if (old == target) return;
    const GraphicRaycaster* module = e.pointerCurrentRaycast.module.get();
    e.enterEventCamera = module && module->canvas() ? module->canvas()->eventCamera() : nullptr;
    // Null when either side is null; then the whole chain up to the scene root gets the exits or
    // enters.
    GameObject* common = CommonRoot(old, target);
    for (const Ref<GameObject>& go : Chain(old, common)) {
        if (go)
            ExecuteEvents::Execute<IPointerExitHandler>(go.get(), [&](IPointerExitHandler& h) { h.OnPointerExit(e); });
    }
    // Set between the two loops, so exit handlers still see the old target and enter handlers the
    // new one.
    e.pointerEnter = target;
    for (const Ref<GameObject>& go : Chain(target, common)) {
        if (go) {
            ExecuteEvents::Execute<IPointerEnterHandler>(go.get(),
                                                         [&](IPointerEnterHandler& h) { h.OnPointerEnter(e); });
        }
    }
}

void EventSystem::PointerDown(int pointerId, Vector2 position) {
    PointerEventData& e = Pointer(pointerId);
    // A second down without an up first finishes the earlier press, so its handlers get their up
    // before the new down.
    if (pressed_[pointerId]) Release(e);
    pressed_[pointerId] = true;
    e.Reset();
    e.delta = Vector2::zero();
    e.position = position;
    Raycast(e);
    GameObject* over = e.pointerCurrentRaycast.gameObject.get();
    e.eligibleForClick = true;
    e.dragging = false;
    // Set before any handler runs, because OnInitializePotentialDrag may clear it for this press.
    e.useDragThreshold = true;
    e.pressPosition = position;
    e.pointerPressRaycast = e.pointerCurrentRaycast;
    const GraphicRaycaster* module = e.pointerPressRaycast.module.get();
    e.pressEventCamera = module && module->canvas() ? module->canvas()->eventCamera() : nullptr;
    UpdateHover(e, over);

    GameObject* pressed =
        ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
    // An object with only a click handler must still become the press target, since Release clicks
    // only when the two match.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    const double now = Time::unscaledTime();
    // Time is measured from the previous press. Presses on one object at 1.0, 1.2 and 1.6 s, each
    // released in between, count 1, 2 and 1, as the last gap of 0.4 is too long.
    if (pressed && pressed == e.lastPress.get() && now - e.clickTime < 0.3) {
        ++e.clickCount;
    } else {
        e.clickCount = 1;
    }
    e.clickTime = now;
    e.pointerPress = pressed;
    e.rawPointerPress = over;
    e.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    if (GameObject* drag = e.pointerDrag.get()) {
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(e); });
    }
}

void EventSystem::PointerMove(int pointerId, Vector2 position) {
    PointerEventData& e = Pointer(pointerId);
    // Must come before the position is overwritten, as it needs the old one.
    e.delta = position - e.position;
    e.position = position;
    Raycast(e);
    UpdateHover(e, e.pointerCurrentRaycast.gameObject.get());
    if (pressed_[pointerId]) ProcessDrag(e);
}

// A drag starts past the threshold and ends the press's chance of a click, whichever object handles the
// drag. When that is not the pressed object (a button inside a scroll view), the press is let go at once.
void EventSystem::ProcessDrag(PointerEventData& e) {
    GameObject* drag = e.pointerDrag.get();
    if (!drag || !e.IsPointerMoving()) return;
    if (!e.dragging) {
        const float threshold = static_cast<float>(pixelDragThreshold);
        // Squares are compared to avoid a root. With a threshold of 10, a move of (6, 7) gives 85
        // < 100 and waits, while (6, 8) gives 100 and starts the drag.
        if (e.useDragThreshold && (e.pressPosition - e.position).sqrMagnitude() < threshold * threshold) return;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
        e.dragging = true;
        e.eligibleForClick = false;
    }
    if (GameObject* press = e.pointerPress.get(); press && press != drag) {
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
        // Clearing the press keeps Release from sending a second up. It also leaves lastPress
        // null, so the next press counts as a first click.
        e.pointerPress = nullptr;
        e.rawPointerPress = nullptr;
    }
    // Read again, because the handlers called above may have destroyed or cleared the drag object.
    if (GameObject* live = e.pointerDrag.get()) {
        ExecuteEvents::Execute<IDragHandler>(live, [&](IDragHandler& h) { h.OnDrag(e); });
    }
}

void EventSystem::PointerUp(int pointerId, Vector2 position) {
    PointerEventData& e = Pointer(pointerId);
    // A lift at a new position is first played as a move, so hover, raycast and drag are current
    // before the release.
    if (position != e.position) PointerMove(pointerId, position);
    if (!pressed_[pointerId]) return;
    Release(e);
}

void EventSystem::Release(PointerEventData& e) {
    // Cleared before any handler runs, so a handler that calls PointerUp or CancelAll does not
    // release this pointer again.
    pressed_[e.pointerId] = false;
    GameObject* over = e.pointerCurrentRaycast.gameObject.get();
    if (GameObject* press = e.pointerPress.get()) {
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    }
    // Climbs from the object now under the pointer, so a press on a button released over its label
    // still finds the button.
    GameObject* clickTarget = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    if (e.pointerPress && e.pointerPress.get() == clickTarget && e.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(clickTarget,
                                                     [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
    } else if (e.pointerDrag && e.dragging) {
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, [&](IDropHandler& h) { h.OnDrop(e); });
    }
    e.eligibleForClick = false;
    e.lastPress = e.pointerPress;
    e.pointerPress = nullptr;
    e.rawPointerPress = nullptr;
    // The drag object and flag stay set until OnEndDrag has run, then are cleared.
    if (GameObject* drag = e.pointerDrag.get(); drag && e.dragging) {
        ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(e); });
    }
    e.dragging = false;
    e.pointerDrag = nullptr;
    // A lifted finger leaves whatever it was over.
    UpdateHover(e, nullptr);
}

void EventSystem::Scroll(Vector2 position, Vector2 delta) {
    // A throwaway record, so scrolling during a held mouse press leaves that press's state alone.
    PointerEventData e;
    e.pointerId = kMousePointer;
    e.position = position;
    e.scrollDelta = delta;
    Raycast(e);
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(e.pointerCurrentRaycast.gameObject.get(),
                                                    [&](IScrollHandler& h) { h.OnScroll(e); });
}

void EventSystem::CancelAll() {
    for (auto& [id, e] : pointers_) {
        if (!pressed_[id]) continue;
        // Rules out the click; the up and end-drag calls still go out.
        e.eligibleForClick = false;
        Release(e);
    }
}

void EventSystem::Process() {
    const int touches = Input::touchCount();
    for (int i = 0; i < touches; ++i) {
        const Touch t = Input::GetTouch(i);
        switch (t.phase) {
            case TouchPhase::Began:
                PointerDown(t.fingerId, t.position);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                // A resting finger is processed too, so hover follows UI that moves beneath it.
                PointerMove(t.fingerId, t.position);
                break;
            case TouchPhase::Ended:
                PointerUp(t.fingerId, t.position);
                break;
            case TouchPhase::Canceled:
                // Must precede PointerUp, whose release could otherwise send a click.
                Pointer(t.fingerId).eligibleForClick = false;
                PointerUp(t.fingerId, t.position);
                break;
        }
    }
    if (touches > 0) return;
    // Without touches the mouse acts as one finger.
    const Vector2 mouse = Input::mousePosition().xy();
    if (Input::GetMouseButtonDown(0))
        PointerDown(kMousePointer, mouse);
    else if (Input::GetMouseButton(0))
        PointerMove(kMousePointer, mouse);
    // Not part of the else chain: a press and release within one frame must deliver both.
    if (Input::GetMouseButtonUp(0)) PointerUp(kMousePointer, mouse);
}

}  // namespace engine
