/*
 * Forwards the three drag events of a control to callbacks that code assigns.
 */
#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/PointerEventData.h"

#include <functional>

namespace game {

// Drag callbacks of a control for code; no gate and no described actions.
class UI_EventDrugExtend : public engine::Behaviour,
                           public engine::IBeginDragHandler,
                           public engine::IDragHandler,
                           public engine::IEndDragHandler {
public:
    using DragDelegate = std::function<void(engine::PointerEventData&)>;

    // Each holds a single callable, so assigning a new one replaces the old. OnDragEnter fires
    // when a drag begins, not when something is dragged over the control.
    DragDelegate OnDragEnter, OnDragEnd, OnDragging;

    void OnBeginDrag(engine::PointerEventData& e) override {
        // Calling an empty std::function throws, so an unset callback is skipped here and in the
        // two handlers below.
        if (OnDragEnter) OnDragEnter(e);
    }
    void OnDrag(engine::PointerEventData& e) override {
        if (OnDragging) OnDragging(e);
    }
    void OnEndDrag(engine::PointerEventData& e) override {
        if (OnDragEnd) OnDragEnd(e);
    }
};

}  // namespace game
