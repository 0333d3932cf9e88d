/*
 * Declares the diamond pack window, whose click handling relies on the pack list and the pay id
 * map being filled together in Init.
 */
#pragma once

#include "ui_holders/UI_LackShop_Gem_Generated.h"

#include "controller/services/RewardedVideo.h"
#include "model/links/IUI_LackShop_Gem.h"
#include "screens/offers/CurrencyPacks.h"
#include "ui/WindowNames.h"

#include <map>
#include <string>
#include <vector>

namespace game {

class DiamondSellInfo;

// The diamond lack shop: the shop page's diamond packs and its video row in a window of their own.
class UI_LackShop_Gem : public UI_LackShop_Gem_Generated, public IUI_LackShop_Gem {
public:
    static constexpr const char* kName = WindowNames::kUI_LackShop_Gem;

    // Rows are addressed by their position in this list, so its order must not change after Init
    // has filled the map.
    std::vector<DiamondSellInfo> diamondSellDataList;
    CurrencyPacks::DiamondRows rows;
    // Maps a row position to the mFeeIndex of the pack at that position.
    std::map<int, int> indexToPayIdDict_;
    // Kept until OnDestroy, which needs it to know which shop tag to lower.
    std::string mComeFrom_;
    int videoDiamondCount = CurrencyPacks::kVideoDiamondCount;

    void SetComeFrom(const std::string& str) override;
    int IndexConvertToPayId(int index) const;
    void Init() override;

    static void Reflect(engine::TypeBuilder<UI_LackShop_Gem>& t) { t.Base<UI_WindowBase>(); }

protected:
    void OnDestroy() override;

private:
    void OnPaymentPayload(const std::string& payload) override;
    void CloseWindow();
    void OnBuy(int index);

    RewardedVideo video_;
};

}  // namespace game
