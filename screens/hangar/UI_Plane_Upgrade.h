/*
 * Declares the plane window's state and steps: a level-up path and a purchase path that share one
 * plane object, with purchaseMode_ telling which of them is active. The cost members are results
 * of the last check and go stale when the level or the stock changes, so the check methods have to
 * run again after either.
 */
#pragma once

#include "ui_holders/UI_Plane_Upgrade_Generated.h"

#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"
#include "screens/hangar/HangarStage.h"
#include "screens/hangar/PlanePurchase.h"
#include "screens/links/IUI_Plane_Upgrade.h"
#include "ui/WindowNames.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

class ItemData;
class PlayerPlaneData;
class Bg_StatusSAComponent;

// One plane's detail and level-up window; for a plane not owned, its purchase.
class UI_Plane_Upgrade : public UI_Plane_Upgrade_Generated, public IUI_Plane_Upgrade {
public:
    static constexpr const char* kName = WindowNames::kUI_Plane_Upgrade;
    // Upper limit that Start passes to HangarStage::CapSortingOrder for this window.
    static constexpr int kSortingCap = 80;
    // Seconds between a failed upgrade and the pack offer.
    static constexpr float kOfferDelay = 0.4f;

    std::shared_ptr<PlayerPlaneData> mPlaneData;
    // Null when storage holds no plane material; the code then counts 0 owned.
    std::shared_ptr<ItemData> mMaterialData;
    // This and the next two strings keep label formats, saved before the labels are overwritten.
    std::string mPlaneLvStr;
    std::string mMaterialStr;
    std::string Text_AXCoin_Need_Text_Bak;
    int costGoldCount = 0;
    int costMaterialCount = 0;
    // Both flags are false when the level has no price, even though the cost is then 0.
    bool isGoldEnough = false;
    bool isMaterialEnough = false;
    std::vector<engine::Ref<Bg_StatusSAComponent>> mAbItemList;
    HangarStage mStage;

    void InitWithData(std::shared_ptr<PlayerPlaneData> plane) override;

    // The daily material pack offered to a player short of plane material (a GiftType), or none.
    static std::optional<int> ChooseMaterialGift(int planeLevel, int ownedPlanes, int achievedStage, bool isPayPlayer,
                                                 float totalPayments);

    static void Reflect(engine::TypeBuilder<UI_Plane_Upgrade>& t) { t.Base<UI_WindowBase>(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void CheckIsLocked();
    void ShowVariableInfo();
    void ShowLevelAndStats();
    void CheckCoinCount();
    void CheckMaterialCount();
    void RefreshHint();
    void OnUpgrade();
    void DoUpgradePlaneCoinDot();
    void PlayLevelUpEffect();
    void PopUpBuyUpGradePlaneGift();
    void EnterPurchaseMode();
    void LeavePurchaseModeIfOwned();
    // Both arguments are ignored, because the plane's owned flag alone decides whether purchase
    // mode ends.
    void OnPaymentResult(int /*chargeType*/, int /*payId*/) override { LeavePurchaseModeIfOwned(); }
    void BuyPlaneSuccess();
    void BuildAbilityRows();
    void CloseWindow();
    PlanePurchase::Controls Purchase() const;
    engine::Routine ModelRoutine();
    engine::Routine OpenOfferAfterDelay(int giftType);

    bool purchaseMode_ = false;
    // Set by the first CloseWindow call, never reset.
    bool closed_ = false;
};

}  // namespace game
