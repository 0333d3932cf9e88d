#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeRegistry.h"

namespace game {

// The shop page's four chest slots, each showing the button of its chest's state (an empty mark for none).
class ChestSlotsSAComponent : public engine::Behaviour {
public:
    void Redraw();
    static void Reflect(engine::TypeBuilder<ChestSlotsSAComponent>&) {}

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void RemoveClickTips();
};

}  // namespace game
