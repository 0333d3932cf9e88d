#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeRegistry.h"

namespace game {

// A gate on a control's extended pointer events: they pass only while IsApply().
class UI_EventExtendLimitBase : public engine::Behaviour {
public:
    virtual bool IsApply() const { return true; }
};

}  // namespace game
