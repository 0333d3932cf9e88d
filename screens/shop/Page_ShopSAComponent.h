#pragma once

#include "ui_holders/Page_ShopSAComponent_Generated.h"

#include "controller/services/RewardedVideo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"
#include "screens/offers/CurrencyPacks.h"
#include "ui/PaymentListener.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CustomGift;
class PaymentKAC;

namespace game {

class BaseItemData;
class Btn_BuyCoinSAComponent;
class DiamondSellInfo;
class GoldSellInfo;
class IShopSections;

// The main menu's shop page (pager page 0): one scrolling column of sections, built once when it starts and kept
// current by refresh events and a once-per-second step. Gift, fighter-pack, super-value and chest sections are
// filled by their own screens through IShopSections and stay hidden while those answer nothing.
class Page_ShopSAComponent : public Page_ShopSAComponent_Generated {
public:
    static constexpr int kChestSection = 4;
    static constexpr int kDiamondSection = 5;
    static constexpr int kGoldSection = 6;
    static constexpr float kScreenHeight = 1280;
    static constexpr float kScreenWidth = 720;

    std::vector<GoldSellInfo> goldSellDataList;
    std::vector<DiamondSellInfo> diamondSellDataList;
    CurrencyPacks::DiamondRows diamondRows;
    std::vector<engine::Ref<Btn_BuyCoinSAComponent>> goldSellItemList;
    std::map<int, int> indexToPayIdDict_;
    // The page's copy of the model's gift-pack set; absent when the model has none.
    std::shared_ptr<PaymentKAC> netGiftData;
    std::string LoginGiftTimeStr;
    bool loginGiftTimeStrRead_ = false;
    std::vector<engine::Ref<engine::GameObject>> mLoginGiftItems_;
    bool updateLoginGiftTag = false;
    std::shared_ptr<CustomGift> mCustomGift_;
    bool mUpdateCustomGiftTag_ = false;
    engine::Ref<engine::GameObject> PlanePack_Grey;
    engine::Ref<engine::GameObject> PlanePack_Dark;
    engine::Ref<engine::GameObject> PlanePack_Light;
    bool lastShowFighterTag = true;
    bool lastShowDarkFighterTag = true;
    bool lastShowLightFighterTag = true;
    bool isSuperValueGiftInit = false;
    std::vector<engine::Ref<engine::GameObject>> mScrollItems;
    float timeInterval = 1;
    bool mIsDestory_ = false;

    // Pay id of diamond row `index`; -1 for no such row.
    int IndexConvertToPayId(int index) const;
    int GetGoldCount(int index) const;
    // Buys gold row `index` with diamonds (the page passes 0, which makes the amount the row's).
    void GoldSellBtnEvent(int index, int goldCount);
    // Scrolls section `index` of mScrollItems to the top, over frames.
    engine::Routine ScrollToItem(int index, float yoffset);
    // The stage-gift strip slides from its last cell to its first.
    engine::Routine ScrollStageGiftRect();
    void ForceLayout();
    // One step of the page's timers with `dt` seconds of frame time.
    void Step(float dt);

    void InitDiamondSellInfo();
    void InitGoldSellInfo();
    void RefreshDiamondFirstBuyInfo();
    void RefreshDiamondChargeInfo();
    void InitStageGiftInfo();
    void InitLoginGiftInfo();
    void CheckLoginGiftInfo();
    void CheckCustomGift();
    void InitFighterPack();
    void CheckSuperValuePack();
    void RefreshFighterPackAndSuperValuePack();
    void OnPaymentResult(const std::string& argument);

    static void Reflect(engine::TypeBuilder<Page_ShopSAComponent>& t);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    PaymentListener payments_;
    void RegisterEvents();
    void OnCheckOpen(bool chestsFirst);
    void CheckTreasureBlock();
    void ClaimLoginGift(const std::vector<std::shared_ptr<BaseItemData>>& items);
    void UpdateLoginGiftTime();
    void OnAdBuyDiamond();
    void OnAdBuyCoin();
    void OnBuyDiamondRow(int index);
    void RefreshBuyButtons();
    void WireStrip(engine::ScrollRect* strip, engine::Button* left, engine::Button* right);

    std::unique_ptr<IShopSections> sections_;
    RewardedVideo video_;
    bool buyButtonsOn_ = true;
    std::int64_t loginGiftShownSeconds_ = -1;
};

}  // namespace game
