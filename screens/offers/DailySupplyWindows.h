#pragma once

#include "ui_holders/UI_OfferGift_Shop_Generated.h"

#include "controller/services/RewardedVideo.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/offers/GiftItemCell.h"
#include "screens/offers/GiftRewardList.h"

#include <cstdint>
#include <memory>
#include <string>

class KAC;

namespace game {

class BaseItemData;
class ChargePointInfo;

// The daily supply's rule: three claims a day one after another, then one every five minutes, no daily limit.
namespace DailySupply {
constexpr std::int64_t kWaitMs = 300000;
constexpr int kDiamonds = 30;
bool IsReady();
}  // namespace DailySupply

// One pack of the day's gift set, sold for real money; it hides once bought.
class DailyGiftSAComponent : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Box1, Box2, Box3, Box4, Box5;
    engine::Ref<engine::Text> Text_Title;
    engine::Ref<engine::Text> Text_Price_Growth;
    engine::Ref<engine::GameObject> Gift_Content;
    engine::Ref<engine::Button> Btn_Buy;

    std::shared_ptr<KAC> mData;
    std::shared_ptr<ChargePointInfo> mProduct;
    GiftRewardList mRewards;

    void InitWithData(const KAC& kac);
    void BindUIComponents();
    void InitUI();
    void Buy();

    static void Reflect(engine::TypeBuilder<DailyGiftSAComponent>&) {}

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnPaymentResult(const std::string& argument);
    bool started_ = false;
};

// The daily supply (30 diamonds and the day's item, for a video or a movie ticket) and the day's gift packs.
class UI_OfferGift_Shop : public UI_OfferGift_Shop_Generated {
public:
    static constexpr const char* kName = "UI_OfferGift_Shop";
    static constexpr int kMaxSortingOrder = 50;
    static constexpr int kNextSortingOrder = 62;

    std::shared_ptr<BaseItemData> mVariableDailySupplyData;
    std::string mDailyRewardCountDownFormatStr;

    void Init() override;
    void Update() override;
    void InitDailySupply();
    void InitDailyGift();
    void RefreshVideoAdShow();
    void UpdateDailySupplyUI();
    void UpdateVideoSupplyItem();
    void Claim();
    // Marks the claim and grants it in one step.
    void GetVideoRewards();

    static void Reflect(engine::TypeBuilder<UI_OfferGift_Shop>& t) { t.Base<UI_WindowBase>(); }

protected:
    void OnDestroy() override;

private:
    void CloseWindow();
    RewardedVideo video_;
    std::string shownWait_;
    bool built_ = false;
    bool closed_ = false;
};

// A noon or night panel of the timed login supply: its claim window, its rewards, one claim inside the window.
class TimingLogin_SupplySAComponent : public engine::Behaviour {
public:
    engine::Ref<engine::Text> Text_Time;
    engine::Ref<engine::Button> Btn_Claim;
    engine::Ref<engine::GameObject> Btn_Unclaimed;
    engine::Ref<engine::GameObject> Claimed;
    engine::Ref<engine::GameObject> mRewardBase;

    GiftRewardList mRewards;
    int mType = 0;

    void BindUIComponents();
    void Init(const KAC& kac, int type);
    void Claim();
    // Both ends of the window count.
    static bool Within(std::int64_t t, std::uint64_t start, std::uint64_t end);

    static void Reflect(engine::TypeBuilder<TimingLogin_SupplySAComponent>&) {}

private:
    bool bound_ = false;
};

// A reward of a timed login panel: its icon and its count when above 0.
class TimingLogin_RewardSAComponent : public GiftItemCell {
public:
    static void Reflect(engine::TypeBuilder<TimingLogin_RewardSAComponent>& t) { t.Base<GiftItemCell>(); }
};

}  // namespace game
