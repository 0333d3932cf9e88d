#pragma once

#include "ui_holders/UI_InGame_Shop_Generated.h"

#include "platform/engine/TypeRegistry.h"
#include "ui/WindowNames.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class PaymentKAC;

namespace game {

class Btn_BuyCoin_GameSAComponent;
class Btn_BuyGem_GameSAComponent;
class DiamondSellInfo;
class GoldSellInfo;
class IShopSections;

// A self-contained shop window opened by name: the top bar, the gift carousel, every diamond pack (row 0 too)
// and every gold pack for diamonds, without video rows or badges.
class UI_InGame_Shop : public UI_InGame_Shop_Generated {
public:
    static constexpr const char* kName = WindowNames::kUI_InGame_Shop;

    std::function<void()> ExitAc;
    std::shared_ptr<PaymentKAC> netGiftData;
    std::vector<DiamondSellInfo> diamondSellDataList;
    std::vector<GoldSellInfo> goldSellDataList;
    std::vector<engine::Ref<Btn_BuyGem_GameSAComponent>> DiamondSellItemList;
    std::vector<engine::Ref<Btn_BuyCoin_GameSAComponent>> goldSellItemList;
    std::string mDiamondPriceStr;
    int giftCells = 0;

    void SetCallBack(std::function<void()> exit) { ExitAc = std::move(exit); }
    static bool CheckCollectUIExist();
    int GetGoldCount(int index) const;
    void GoldSellBtnEvent(int index, int goldCount);
    void Init() override;
    void Leave();
    void RefreshTopInfo();
    void InitStageGiftInfo();

    static void Reflect(engine::TypeBuilder<UI_InGame_Shop>& t) { t.Base<UI_WindowBase>(); }

protected:
    void OnDestroy() override;

private:
    void InitRows();
    void OnPaymentResult(int chargeType, int payId) override;

    std::unique_ptr<IShopSections> sections_;
};

}  // namespace game
