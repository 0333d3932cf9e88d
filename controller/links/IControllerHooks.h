#pragma once

#include "controller/links/LinkSlot.h"

namespace game {

// Controller services that later parts of the controller build (the endless chests and endless tables). Their
// callers are built now and call the controller's operations of these names, which forward here until the real ones
// land.
class IControllerHooks {
public:
    virtual ~IControllerHooks() = default;

    virtual void LoadChestData() = 0;
    virtual void CheckChestData() = 0;
    virtual void LoadEndlessData() = 0;
};

class NullControllerHooks final : public IControllerHooks {
public:
    void LoadChestData() override {}
    void CheckChestData() override {}
    void LoadEndlessData() override {}
};

using ControllerHooksSlot = LinkSlot<IControllerHooks, NullControllerHooks>;

}  // namespace game
