#pragma once

#include "ui_holders/UI_LackShop_Coin_Generated.h"

#include "controller/services/RewardedVideo.h"
#include "ui/WindowNames.h"

#include <vector>

namespace game {

class Btn_BuyCoin_LackShop_VideoSAComponent;
class GoldSellInfo;

// The gold lack shop: one free row (video or movie ticket) above the gold packs for diamonds.
class UI_LackShop_Coin : public UI_LackShop_Coin_Generated {
public:
    static constexpr const char* kName = WindowNames::kUI_LackShop_Coin;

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

}  // namespace game
