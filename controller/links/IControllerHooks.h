#pragma once

#include "controller/links/LinkSlot.h"

namespace game {

// Controller services that later parts of the controller build. Their callers are built now and call the
// controller's operations of these names, which forward here until the real ones land (all have landed so far).
class IControllerHooks {
public:
    virtual ~IControllerHooks() = default;
};

class NullControllerHooks final : public IControllerHooks {};

using ControllerHooksSlot = LinkSlot<IControllerHooks, NullControllerHooks>;

}  // namespace game
