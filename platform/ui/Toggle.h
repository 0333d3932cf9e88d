/*
 * Declares a control whose two public setters share one private Set and differ only in whether
 * listeners are told. Pointer and submit events come in through the handler interfaces and flip
 * the state. Group and graphic are both optional, and the code tests each for null before using
 * it.
 */
#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UiEvent.h"

namespace engine {

// An on/off control. Setting isOn notifies only on a change; in a group, switching one on switches the
// others off.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    bool isOn() const { return isOn_; }
    void SetIsOn(bool v) { Set(v, true); }
    void SetIsOnWithoutNotify(bool v) { Set(v, false); }
    ToggleGroup* group() const { return group_.get(); }
    void SetGroup(ToggleGroup* g);
    Graphic* graphic() const { return graphic_.get(); }
    // Refreshes at once so that a newly assigned graphic matches the current state.
    void SetGraphic(Graphic* g) { graphic_ = g, ShowGraphic(); }
    UiEvent<bool>& onValueChanged() { return onValueChanged_; }

    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(BaseEventData& e) override;

    static void Reflect(TypeBuilder<Toggle>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Set(bool v, bool notify);
    void InternalToggle();
    void ShowGraphic();

    bool isOn_ = true;
    Ref<ToggleGroup> group_;
    Ref<Graphic> graphic_;
    UiEvent<bool> onValueChanged_;
};

}  // namespace engine
