/*
 * Gives each UI event its own one-method interface, which a component implements to receive that
 * event. ExecuteEvents finds implementers with dynamic_cast and calls them through GameCall::Run
 * under the interface's kHook. Events that come from a pointer carry PointerEventData; submit,
 * select and deselect carry the plain BaseEventData.
 */
#pragma once

#include "platform/ui/PointerEventData.h"

#include <string_view>

namespace engine {

// Pointer event handlers. An event goes to the nearest object at or above the hit that has an enabled
// component with the handler, and to every such component of that object. kHook names the call in the log.
class IEventSystemHandler {
public:
    virtual ~IEventSystemHandler() = default;
};
// Virtual inheritance leaves a component that implements several handlers with a single
// IEventSystemHandler base, so converting to that base stays unambiguous.
class IPointerEnterHandler : public virtual IEventSystemHandler {
public:
    static constexpr std::string_view kHook = "OnPointerEnter";
    // Parents of the hit object get this too, up to but not including the ancestor shared with the
    // previous target.
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler : public virtual IEventSystemHandler {
public:
    static constexpr std::string_view kHook = "OnPointerExit";
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
class IPointerDownHandler : public virtual IEventSystemHandler {
public:
    static constexpr std::string_view kHook = "OnPointerDown";
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler : public virtual IEventSystemHandler {
public:
    static constexpr std::string_view kHook = "OnPointerUp";
    // Goes to the object that took the press, even if the pointer has since moved off it.
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler : public virtual IEventSystemHandler {
public:
    static constexpr std::string_view kHook = "OnPointerClick";
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IInitializePotentialDragHandler : public virtual IEventSystemHandler {
public:
    static constexpr std::string_view kHook = "OnInitializePotentialDrag";
    // Sent at press time, before any movement; clearing useDragThreshold here lets the drag begin
    // at the first move.
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler : public virtual IEventSystemHandler {
public:
    static constexpr std::string_view kHook = "OnBeginDrag";
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler : public virtual IEventSystemHandler {
public:
    static constexpr std::string_view kHook = "OnDrag";
    virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler : public virtual IEventSystemHandler {
public:
    static constexpr std::string_view kHook = "OnEndDrag";
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
class IDropHandler : public virtual IEventSystemHandler {
public:
    static constexpr std::string_view kHook = "OnDrop";
    // Goes to what lies under the pointer, not to the dragged object, and comes before OnEndDrag.
    virtual void OnDrop(PointerEventData& e) = 0;
};
class IScrollHandler : public virtual IEventSystemHandler {
public:
    static constexpr std::string_view kHook = "OnScroll";
    virtual void OnScroll(PointerEventData& e) = 0;
};
class ISubmitHandler : public virtual IEventSystemHandler {
public:
    static constexpr std::string_view kHook = "OnSubmit";
    virtual void OnSubmit(BaseEventData& e) = 0;
};
class ISelectHandler : public virtual IEventSystemHandler {
public:
    static constexpr std::string_view kHook = "OnSelect";
    virtual void OnSelect(BaseEventData& e) = 0;
};
class IDeselectHandler : public virtual IEventSystemHandler {
public:
    static constexpr std::string_view kHook = "OnDeselect";
    virtual void OnDeselect(BaseEventData& e) = 0;
};

}  // namespace engine
