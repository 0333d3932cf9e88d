#pragma once

#include "ui/widgets/Panel_RuleSAComponent.h"

namespace game {

// The PvP menu's rules: the shared self-closing rules panel.
class Panel_Rule_PvpMenuSAComponent : public Panel_RuleSAComponent {
public:
    static void Reflect(engine::TypeBuilder<Panel_Rule_PvpMenuSAComponent>& t);
};

}  // namespace game
