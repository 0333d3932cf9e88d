#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"

#include <vector>

namespace game {

class UI_CheckBox;

// Makes its check boxes mutually exclusive: checking one unchecks the others; with switch-off allowed none
// needs to stay checked.
class UI_CheckBoxGroup : public engine::Behaviour {
public:
    bool m_AllowSwitchOff = false;
    // Members in the order they joined.
    std::vector<engine::Ref<UI_CheckBox>> m_CheckBoxes;

    bool allowSwitchOff() const { return m_AllowSwitchOff; }
    void SetAllowSwitchOff(bool v) { m_AllowSwitchOff = v; }
    void RegisterToggle(UI_CheckBox* cb);
    void UnregisterToggle(UI_CheckBox* cb);
    bool IsCheckBoxRegisted(const UI_CheckBox* cb) const;
    bool ValidateToggleIsInGroup(const UI_CheckBox* cb) const { return cb && IsCheckBoxRegisted(cb); }
    // Makes `cb` the only checked member (it joins when it is not one yet).
    void NotifyToggleOn(UI_CheckBox* cb);
    bool AnyTogglesOn() const;
    std::vector<UI_CheckBox*> ActiveToggles() const;
    void SetAllTogglesOff();

    static void Reflect(engine::TypeBuilder<UI_CheckBoxGroup>& t);
};

}  // namespace game
