#pragma once

#include "ui_holders/UI_CoinLack_Popup_Generated.h"
#include "ui_holders/UI_LackShop_Coin_Generated.h"
#include "ui_holders/UI_LackShop_Gem_Generated.h"

#include "controller/services/RewardedVideo.h"
#include "model/links/IUI_CoinLack_Popup.h"
#include "model/links/IUI_LackShop_Gem.h"
#include "platform/engine/TypeRegistry.h"
#include "screens/offers/CurrencyPacks.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace game {

class Btn_BuyCoin_LackShop_VideoSAComponent;
class DiamondSellInfo;
class GoldSellInfo;

// The diamond lack shop: the shop page's diamond packs and its video row in a window of their own.
class UI_LackShop_Gem : public UI_LackShop_Gem_Generated, public IUI_LackShop_Gem {
public:
    static constexpr const char* kName = "UI_LackShop_Gem";

    std::vector<DiamondSellInfo> diamondSellDataList;
    CurrencyPacks::DiamondRows rows;
    std::map<int, int> indexToPayIdDict_;
    std::string mComeFrom_;
    int videoDiamondCount = CurrencyPacks::kVideoDiamondCount;

    void SetComeFrom(const std::string& str) override;
    int IndexConvertToPayId(int index) const;
    void Init() override;

    static void Reflect(engine::TypeBuilder<UI_LackShop_Gem>& t) { t.Base<UI_WindowBase>(); }

protected:
    void OnDestroy() override;

private:
    void CloseWindow();
    void OnBuy(int index);

    RewardedVideo video_;
};

// The gold lack shop: one free row (video or movie ticket) above the gold packs for diamonds.
class UI_LackShop_Coin : public UI_LackShop_Coin_Generated {
public:
    static constexpr const char* kName = "UI_LackShop_Coin";

    std::vector<GoldSellInfo> goldSellDataList;
    std::vector<engine::Ref<Btn_BuyCoin_LackShop_VideoSAComponent>> goldSellItemList;
    int mAddValue_ = 0;

    int GetGoldCount(int index) const;
    // The click of the row at display position `position`, showing gold row `index`.
    void GoldSellBtnEvent(Btn_BuyCoin_LackShop_VideoSAComponent* widget, int index, int goldCount, int position);
    void Init() override;

    static void Reflect(engine::TypeBuilder<UI_LackShop_Coin>& t) { t.Base<UI_WindowBase>(); }

protected:
    void OnDestroy() override;

private:
    void CloseWindow();

    RewardedVideo video_;
};

// Buys exactly the missing gold for diamonds, then runs the caller's action.
class UI_CoinLack_Popup : public UI_CoinLack_Popup_Generated, public IUI_CoinLack_Popup {
public:
    static constexpr const char* kName = "UI_CoinLack_Popup";

    int mGoldCount_ = 0;
    int mDiamondCount_ = 0;
    int mHangEarning_ = 10;

    void Init() override;
    void Init(int missingGold, std::function<void()> actionAfterSuccess) override;
    void Buy();

    static void Reflect(engine::TypeBuilder<UI_CoinLack_Popup>& t) { t.Base<UI_WindowBase>(); }

protected:
    void OnDestroy() override;

private:
    void CloseWindow();

    std::function<void()> success_;
};

}  // namespace game
