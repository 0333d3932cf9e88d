#pragma once

#include "ui_holders/Panel_RuleSAComponent_Generated.h"

#include "platform/engine/TypeRegistry.h"

namespace game {

// A rules panel that closes itself: its close button or a tap anywhere on it hides it.
class Panel_RuleSAComponent : public Panel_RuleSAComponent_Generated {
public:
    static void Reflect(engine::TypeBuilder<Panel_RuleSAComponent>&) {}

protected:
    void Start() override;
};

}  // namespace game
