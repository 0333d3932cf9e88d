#pragma once

#include "ui_holders/UI_OfferGift_UpgradeMaterial_Equip_Generated.h"

#include "screens/links/IUI_OfferGift_UpgradeMaterial_Equip.h"
#include "ui/WindowNames.h"

#include <memory>
#include <string>

namespace game {

class ChargePointInfo;
class ItemData;

// The equipment upgrade-material pack (kinds 50–53 by the piece's level).
class UI_OfferGift_UpgradeMaterial_Equip : public UI_OfferGift_UpgradeMaterial_Equip_Generated,
                                           public IUI_OfferGift_UpgradeMaterial_Equip {
public:
    static constexpr const char* kName = WindowNames::kUI_OfferGift_UpgradeMaterial_Equip;

    int mType = 0;
    int mLevel = 0;
    bool mIsPopWithEquipPage_ = false;
    std::shared_ptr<ChargePointInfo> mChargeInfo;
    int mMtCount = 0;
    std::shared_ptr<ItemData> mMtData;

    void InitData(int type, int level, bool isEquipPage) override;
    void Init() override;
    void Leave();
    static int KindOfLevel(int level);
    // Table 11's row of the material for an equipment kind; -1 for another kind.
    static int MaterialRowOf(int type);

    static void Reflect(engine::TypeBuilder<UI_OfferGift_UpgradeMaterial_Equip>& t) { t.Base<UI_WindowBase>(); }

private:
    void OnPaymentPayload(const std::string& argument) override;
};

}  // namespace game
