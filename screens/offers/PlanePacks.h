#pragma once

#include "ui_holders/UI_OfferGift_FighterPack_All_Generated.h"
#include "ui_holders/UI_OfferGift_FighterPack_Dark_Generated.h"
#include "ui_holders/UI_OfferGift_FighterPack_Generated.h"
#include "ui_holders/UI_OfferGift_FighterPack_Light_Generated.h"

#include "platform/engine/Behaviour.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"
#include "screens/links/OfferWindows.h"
#include "screens/offers/GiftItemCell.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

// What sets the three plane-pack windows apart.
struct FighterPackLook {
    int normal;    // the pack's product kind
    int comeBack;  // the come-back product kind; -1 for none
    const char* cell;
    bool interstitial;  // the panel-closing interstitial after a close
    bool isNew;         // "new" label instead of the discount labels
};

// A plane pack's window: the pack's product (or, with the come-back tag, the come-back product under the normal
// product's crossed-out price), its rewards, one purchase. The controller closes it after the purchase.
template <class Holder>
class FighterPackWindow : public Holder {
public:
    std::shared_ptr<ChargePointInfo> fightPackChargePoint;
    engine::Transform* mList_ = nullptr;
    bool mComeBackTag = false;

    void Init() override;
    void Leave();

protected:
    virtual FighterPackLook GetLook() const = 0;
    void OnDestroy() override;
};

class UI_OfferGift_FighterPack final : public FighterPackWindow<UI_OfferGift_FighterPack_Generated>,
                                       public IComeBackOffer {
public:
    static constexpr const char* kName = "UI_OfferGift_FighterPack";
    void SetComeBackTag() override { mComeBackTag = true; }
    static void Reflect(engine::TypeBuilder<UI_OfferGift_FighterPack>& t) { t.Base<UI_WindowBase>(); }

protected:
    FighterPackLook GetLook() const override { return {34, 62, "FighterPackPopup_ItemSAComponent", true, false}; }
};

class UI_OfferGift_FighterPack_Dark final : public FighterPackWindow<UI_OfferGift_FighterPack_Dark_Generated>,
                                            public IComeBackOffer {
public:
    static constexpr const char* kName = "UI_OfferGift_FighterPack_Dark";
    void SetComeBackTag() override { mComeBackTag = true; }
    static void Reflect(engine::TypeBuilder<UI_OfferGift_FighterPack_Dark>& t) { t.Base<UI_WindowBase>(); }

protected:
    FighterPackLook GetLook() const override { return {38, 61, "DarkFighterPackPopup_ItemSAComponent", false, false}; }
};

class UI_OfferGift_FighterPack_Light final : public FighterPackWindow<UI_OfferGift_FighterPack_Light_Generated> {
public:
    static constexpr const char* kName = "UI_OfferGift_FighterPack_Light";
    static void Reflect(engine::TypeBuilder<UI_OfferGift_FighterPack_Light>& t) { t.Base<UI_WindowBase>(); }

protected:
    FighterPackLook GetLook() const override { return {82, -1, "LightFighterPackPopup_ItemSAComponent", false, true}; }
};

// Every pack whose plane the player lacks, in a carousel (light, dark, grey); the centred pack is sold.
class UI_OfferGift_FighterPack_All final : public UI_OfferGift_FighterPack_All_Generated,
                                           public IUI_OfferGift_FighterPack_All {
public:
    static constexpr const char* kName = "UI_OfferGift_FighterPack_All";

    std::vector<std::shared_ptr<ChargePointInfo>> mChargeInfos;
    std::vector<engine::Ref<engine::Image>> mFighterImgs;
    int mIndex = 0;
    bool mIsPopByLevelFail_ = false;
    std::vector<GiftItemCell*> mItems;

    void SetPopByLevelFail(bool byLevelFail) override { mIsPopByLevelFail_ = byLevelFail; }
    void Init() override;
    void Leave();
    void RefreshRewardsAndPrice();

    static void Reflect(engine::TypeBuilder<UI_OfferGift_FighterPack_All>& t) { t.Base<UI_WindowBase>(); }

protected:
    void OnDestroy() override;

private:
    void InitFighterPacks();
    void OnIndexChanged(int newIndex);
    using UI_WindowBase::OnPaymentResult;  // the base's result by kind; this one takes the raw text
    void OnPaymentResult(const std::string& argument);
    engine::Routine EnableScrollLater();
};

// A plane pack's entry on the shop page.
class PlanePackSAComponent : public engine::Behaviour {
public:
    std::shared_ptr<ChargePointInfo> mChargeInfo;
    std::string mDescription;

    void InitWithData(const std::shared_ptr<ChargePointInfo>& product) { mChargeInfo = product; }
    static void Reflect(engine::TypeBuilder<PlanePackSAComponent>&) {}

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowPrices();
};

// The purchase of a plane pack: its rewards by the direct builder, paid with its pay id.
bool BuyPlanePack(const ChargePointInfo* product);

}  // namespace game
