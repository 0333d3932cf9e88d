#pragma once

#include "ui_holders/Panel_LootTicketSAComponent_Generated.h"

#include "platform/engine/TypeRegistry.h"

namespace game {

// The lotto-ticket packs (charge types 76 to 79) for real money.
class Panel_LootTicketSAComponent : public Panel_LootTicketSAComponent_Generated {
public:
    static constexpr int kFirstPack = 76;
    static constexpr int kLastPack = 79;
    void Build();
    static void Reflect(engine::TypeBuilder<Panel_LootTicketSAComponent>&) {}

private:
    bool built_ = false;
};

}  // namespace game
