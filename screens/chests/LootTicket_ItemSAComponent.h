#pragma once

#include "ui_holders/LootTicket_ItemSAComponent_Generated.h"

#include "platform/engine/TypeRegistry.h"

#include <memory>
#include <vector>

namespace game {

class ChargePointInfo;

// One lotto-ticket pack of the lottery's ticket panel: its rewards and its real-money buy button.
class LootTicket_ItemSAComponent : public LootTicket_ItemSAComponent_Generated {
public:
    std::shared_ptr<ChargePointInfo> mChargeInfo;

    void InitWithData(std::shared_ptr<ChargePointInfo> info);

    static void Reflect(engine::TypeBuilder<LootTicket_ItemSAComponent>&) {}

protected:
    void OnDestroy() override;

private:
    std::vector<engine::Ref<engine::GameObject>> icons_;
};

}  // namespace game
