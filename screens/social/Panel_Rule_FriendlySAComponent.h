#pragma once

#include "ui/widgets/Panel_RuleSAComponent.h"

namespace game {

// The friendly room's rules: the shared self-closing rules panel.
class Panel_Rule_FriendlySAComponent : public Panel_RuleSAComponent {
public:
    static void Reflect(engine::TypeBuilder<Panel_Rule_FriendlySAComponent>& t);
};

}  // namespace game
