/*
 * Forwards the begin, move and end callbacks of a drag to three std::function slots, passing the
 * event by reference so a handler works on the caller's own object. An empty slot is skipped,
 * because calling an empty std::function throws.
 */
#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/EventInterfaces.h"

#include <functional>

namespace game {

// Relays its object's drag events to the handlers set on it.
class TestUIEvent : public engine::Behaviour,
                    public engine::IBeginDragHandler,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler {
public:
    using Handler = std::function<void(engine::PointerEventData&)>;
    // OnDragEnter runs when a drag begins, not when the pointer enters the object.
    Handler OnDragEnter, OnDragEnd, OnDragging;

    void OnBeginDrag(engine::PointerEventData& e) override {
        if (OnDragEnter) OnDragEnter(e);
    }
    void OnDrag(engine::PointerEventData& e) override {
        if (OnDragging) OnDragging(e);
    }
    void OnEndDrag(engine::PointerEventData& e) override {
        if (OnDragEnd) OnDragEnd(e);
    }

    static void Reflect(engine::TypeBuilder<TestUIEvent>&) {}
};

}  // namespace game
