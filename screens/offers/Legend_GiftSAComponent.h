#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeRegistry.h"

#include <memory>
#include <vector>

namespace game {

class BaseEquipmentData;
class BaseItemData;
class ChargePointInfo;
class UI_OfferGift_LegendReappear;

// One legend pack row: the equipment it draws, its price pair, the buy.
class Legend_GiftSAComponent : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> mList_;
    std::vector<std::shared_ptr<BaseItemData>> mRewardsList_;
    engine::Ref<UI_OfferGift_LegendReappear> mFatherWindow_;
    std::vector<engine::Ref<engine::GameObject>> mItemList_;
    std::vector<std::shared_ptr<BaseEquipmentData>> buyUseTempList;
    std::shared_ptr<ChargePointInfo> mProduct;

    void InitWith(int chargeType, int box, UI_OfferGift_LegendReappear* window, bool comeBack);
    void CheckName(int chargeType);
    // Draws the pack's equipment afresh and pays it; false when nothing went to the store.
    bool Buy();

    static void Reflect(engine::TypeBuilder<Legend_GiftSAComponent>&) {}

protected:
    void OnDestroy() override;
};

}  // namespace game
