/*
 * Keeps a toggle's state, its graphic and the other toggles of its group in step. Clicks, submits
 * and the public setters all end in Toggle::Set, which tells the group when the toggle is on; the
 * group then switches the others off through their own Set. A group knows only registered toggles,
 * which join when enabled and leave when disabled, and registration order decides which one counts
 * as first.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

namespace engine {

ENGINE_REGISTER_TYPE(Toggle)
ENGINE_REGISTER_TYPE(ToggleGroup)

void Toggle::Reflect(TypeBuilder<Toggle>& t) {
    t.Base<Selectable>();
    t.Field("isOn", &Toggle::isOn_);
    t.Field("group", &Toggle::group_);
    t.Field("graphic", &Toggle::graphic_);
    t.Field("onValueChanged", &Toggle::onValueChanged_);
}

void ToggleGroup::Reflect(TypeBuilder<ToggleGroup>& t) {
    t.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = group_.get()) {
        g->RegisterToggle(this);
        // Passing false switches the others off without invoking their listeners, unlike the call
        // in SetGroup.
        if (isOn_) g->NotifyToggleOn(this, false);
    }
    ShowGraphic();
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
    Selectable::OnDisable();
}

void Toggle::SetGroup(ToggleGroup* g) {
    if (ToggleGroup* old = group_.get()) old->UnregisterToggle(this);
    group_ = g;
    // An inactive toggle just stores the group; OnEnable registers it later.
    if (g && isActiveAndEnabled()) {
        // Must precede the notification: the others check AnyTogglesOn as they go off, and would
        // turn themselves back on if this one were not yet counted.
        g->RegisterToggle(this);
        if (isOn_) g->NotifyToggleOn(this);
    }
}

void Toggle::Set(bool v, bool notify) {
    if (isOn_ == v) return;
    isOn_ = v;
    ToggleGroup* g = group_.get();
    if (g && isActiveAndEnabled()) {
        // Switching off the last toggle that is on, in a group that forbids it, lands here and is
        // turned back on.
        if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff())) {
            isOn_ = true;
            g->NotifyToggleOn(this, notify);
        }
    }
    ShowGraphic();
    if (notify) onValueChanged_.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic_.get()) g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, 0, true);
}

void Toggle::InternalToggle() {
    // Guards user input only; SetIsOn called from code also works on a disabled control.
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button == PointerEventData::InputButton::Left) InternalToggle();
}

void Toggle::OnSubmit(BaseEventData&) {
    InternalToggle();
}

void ToggleGroup::RegisterToggle(Toggle* t) {
    if (std::find(toggles_.begin(), toggles_.end(), Ref<Toggle>(t)) == toggles_.end()) toggles_.emplace_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
    std::erase(toggles_, Ref<Toggle>(t));
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool sendCallback) {
    // Iterates over a copy because listeners run inside the loop and may register or unregister
    // toggles.
    for (const Ref<Toggle>& r : std::vector<Ref<Toggle>>(toggles_)) {
        Toggle* t = r.get();
        if (!t || t == on) continue;
        sendCallback ? t->SetIsOn(false) : t->SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return GetFirstActiveToggle() != nullptr;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const Ref<Toggle>& r : toggles_) {
        if (r && r->isOn()) out.push_back(r.get());
    }
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    const std::vector<Toggle*> on = ActiveToggles();
    return on.empty() ? nullptr : on.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool old = allowSwitchOff_;
    // Lifted for the loop, as otherwise the last toggle to go off would switch itself back on in
    // Set.
    allowSwitchOff_ = true;
    for (const Ref<Toggle>& r : std::vector<Ref<Toggle>>(toggles_)) {
        if (Toggle* t = r.get()) sendCallback ? t->SetIsOn(false) : t->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff_ = old;
}

void ToggleGroup::EnsureValidState() {
    if (!allowSwitchOff_ && !AnyTogglesOn() && !toggles_.empty() && toggles_.front()) toggles_.front()->SetIsOn(true);
    const std::vector<Toggle*> on = ActiveToggles();
    // The earliest registered toggle that is on wins: with B and C on, B stays and C goes off.
    for (size_t i = 1; i < on.size(); ++i) on[i]->SetIsOn(false);
}

}  // namespace engine
