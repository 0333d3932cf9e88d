/*
 * Keeps a list of member check boxes and switches the others off when one reports that it went on.
 * NotifyToggleOn and SetAllTogglesOff both work on a copy of the list and go through the members'
 * Set, while the query methods read the live list and skip empty references.
 */
#include "ui/widgets/UI_CheckBoxGroup.h"

#include "ui/widgets/UI_CheckBox.h"

#include <algorithm>

namespace game {

void UI_CheckBoxGroup::RegisterToggle(UI_CheckBox* cb) {
    if (cb && !IsCheckBoxRegisted(cb)) m_CheckBoxes.emplace_back(cb);
}

void UI_CheckBoxGroup::UnregisterToggle(UI_CheckBox* cb) {
    std::erase_if(m_CheckBoxes, [cb](const auto& m) { return m.get() == cb; });
}

bool UI_CheckBoxGroup::IsCheckBoxRegisted(const UI_CheckBox* cb) const {
    return std::any_of(m_CheckBoxes.begin(), m_CheckBoxes.end(), [cb](const auto& m) { return m.get() == cb; });
}

void UI_CheckBoxGroup::NotifyToggleOn(UI_CheckBox* cb) {
    if (cb) RegisterToggle(cb);
    // The copy keeps the loop valid even if a Set call ends up registering or unregistering a
    // member.
    const auto members = m_CheckBoxes;
    for (const auto& m : members)
        if (m && m.get() != cb) m->Set(false, true, true);
}

bool UI_CheckBoxGroup::AnyTogglesOn() const {
    return std::any_of(m_CheckBoxes.begin(), m_CheckBoxes.end(), [](const auto& m) { return m && m->isChecked(); });
}

std::vector<UI_CheckBox*> UI_CheckBoxGroup::ActiveToggles() const {
    std::vector<UI_CheckBox*> on;
    for (const auto& m : m_CheckBoxes)
        if (m && m->isChecked()) on.push_back(m.get());
    return on;
}

void UI_CheckBoxGroup::SetAllTogglesOff() {
    // Switch-off is allowed just for the loop, then the earlier setting returns, so the call
    // leaves the group's rule unchanged.
    const bool previous = m_AllowSwitchOff;
    m_AllowSwitchOff = true;
    const auto members = m_CheckBoxes;
    for (const auto& m : members)
        if (m) m->Set(false, true, true);
    m_AllowSwitchOff = previous;
}

void UI_CheckBoxGroup::Reflect(engine::TypeBuilder<UI_CheckBoxGroup>& t) {
    t.Field("m_AllowSwitchOff", &UI_CheckBoxGroup::m_AllowSwitchOff);
}

ENGINE_REGISTER_TYPE(UI_CheckBoxGroup);

}  // namespace game
