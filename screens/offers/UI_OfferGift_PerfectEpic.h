#pragma once

#include "ui_holders/UI_OfferGift_PerfectEpic_Generated.h"

#include "platform/engine/TypeRegistry.h"
#include "screens/links/IUI_OfferGift_PerfectEpic.h"
#include "screens/offers/PooledEquipIcons.h"
#include "ui/WindowNames.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class BaseEquipmentData;
class ChargePointInfo;

// The epic equipment packs after a lost stage: the perfect epic (1, kind 91) or the epic suit (2, kind 90).
class UI_OfferGift_PerfectEpic : public UI_OfferGift_PerfectEpic_Generated, public IUI_OfferGift_PerfectEpic {
public:
    static constexpr const char* kName = WindowNames::kUI_OfferGift_PerfectEpic;
    static constexpr int GTE_none = 0;
    static constexpr int GTE_perfectEpic = 1;
    static constexpr int GTE_epicSuit = 2;

    int mGiftType_ = GTE_epicSuit;
    std::shared_ptr<ChargePointInfo> mInfo_;
    PooledEquipIcons mRewardEquips;
    std::vector<std::shared_ptr<BaseEquipmentData>> mWeapons_;
    std::vector<std::shared_ptr<BaseEquipmentData>> mShield_;

    void SetGiftType(int giftType) override { mGiftType_ = giftType; }
    // The player's yellow weapons and armors, highest level first; true when both kinds are there.
    bool GetPlayerIsHaveSpecificEquip();
    void Init() override;
    void Leave();

    static void Reflect(engine::TypeBuilder<UI_OfferGift_PerfectEpic>& t) { t.Base<UI_WindowBase>(); }

protected:
    void OnDestroy() override;

private:
    void Draw();
    void Buy();
    void OnPaymentPayload(const std::string& argument) override;
};

}  // namespace game
