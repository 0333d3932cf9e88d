/*
 * Receives five pointer events and turns each into a code callback and an action named by its
 * description. The enter, exit, down and up handlers only pick the matching pair and pass it to
 * Pointer, while the click is handled separately. The gate is asked anew at every event, so it can
 * open and close while the control is in use.
 */
#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/PointerEventData.h"
#include "ui/extenders/UI_EventExtendLimitBase.h"

#include <functional>
#include <string>

namespace game {

// Pointer callbacks of a control that also play described actions, behind an optional gate.
class UI_EventExtend : public engine::Behaviour,
                       public engine::IPointerClickHandler,
                       public engine::IPointerEnterHandler,
                       public engine::IPointerExitHandler,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler {
public:
    using DragDelegate = std::function<void(engine::PointerEventData&)>;

    // Not part of the reflected data: Start looks it up on the control's own object.
    engine::Ref<UI_EventExtendLimitBase> mLimitCom_;
    // Governs the actions of enter, exit, up and down only; their callbacks run either way, and
    // the click ignores it.
    bool mUseExMode_ = false;
    // Set from code and left out of Reflect; an empty one is skipped.
    DragDelegate OnClick, OnPointerEnterDelegate, OnPointerExitDelegate, OnPointerUpDelegate, OnPointerDownDelegate;
    // Matched against the descriptions in the action registry; an empty string means that the
    // event plays no action.
    std::string mClickActionDescription_;
    std::string mPointerEnterActionDescription_;
    std::string mPointerExitActionDescription_;
    std::string mPointerUpActionDescription_;
    std::string mPointerDownActionDescription_;

    void OnPointerClick(engine::PointerEventData& e) override;
    void OnPointerEnter(engine::PointerEventData& e) override {
        Pointer(e, OnPointerEnterDelegate, mPointerEnterActionDescription_);
    }
    void OnPointerExit(engine::PointerEventData& e) override {
        Pointer(e, OnPointerExitDelegate, mPointerExitActionDescription_);
    }
    void OnPointerDown(engine::PointerEventData& e) override {
        Pointer(e, OnPointerDownDelegate, mPointerDownActionDescription_);
    }
    void OnPointerUp(engine::PointerEventData& e) override {
        Pointer(e, OnPointerUpDelegate, mPointerUpActionDescription_);
    }

    static void Reflect(engine::TypeBuilder<UI_EventExtend>& t);

protected:
    void Start() override;

private:
    // True when events must be dropped. With no gate it is false, so until Start has found one,
    // events pass unless a gate was assigned by hand.
    bool Gated() const { return mLimitCom_ && !mLimitCom_->IsApply(); }
    // Shared path of the four events besides the click: gate, then callback, then the action if
    // mUseExMode_ is on.
    void Pointer(engine::PointerEventData& e, const DragDelegate& delegate, const std::string& description);
    void PlayDescribed(const std::string& description);
};

}  // namespace game
