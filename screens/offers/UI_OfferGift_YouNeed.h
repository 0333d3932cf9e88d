#pragma once

#include "ui_holders/UI_OfferGift_YouNeed_Generated.h"

#include "controller/links/IUI_OfferGift_YouNeed.h"
#include "screens/offers/PooledEquipIcons.h"
#include "ui/WindowNames.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class BaseEquipmentData;
class ChargePointInfo;

// The supply offers when the player runs short: gold (kind 1), two blue pieces (kind 0) or one purple piece
// (kind 24); one panel shows.
class UI_OfferGift_YouNeed : public UI_OfferGift_YouNeed_Generated, public IUI_OfferGift_YouNeed {
public:
    static constexpr const char* kName = WindowNames::kUI_OfferGift_YouNeed;

    int supplyGoldCount = 0;
    std::vector<std::shared_ptr<BaseEquipmentData>> mEquipDataList;
    PooledEquipIcons mEquipItemList;
    std::shared_ptr<ChargePointInfo> mChargeInfo;

    void ShowGoldSupply() override;
    void ShowBlueEquipSupply() override;
    void ShowPurpleEquipSupply() override;
    void ExitWindow();
    // Thousands, rounded half up; 0 becomes 1000.
    static int RoundGold(int amount);

    static void Reflect(engine::TypeBuilder<UI_OfferGift_YouNeed>& t) { t.Base<UI_WindowBase>(); }

protected:
    void OnDestroy() override;

private:
    engine::Transform* ShowPanel(engine::GameObject* panel, int kind);
    void FillEquipment(engine::Transform* panel, std::size_t expected, const char* errorLine);
    void BuyGold();
    void BuyEquipment();
    void OnPaymentPayload(const std::string& argument) override;
    void Remove();
    bool wired_ = false;
};

}  // namespace game
