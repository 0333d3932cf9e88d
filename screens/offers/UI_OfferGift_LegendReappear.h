/*
 * Declares the legend pack window; its come-back tag takes effect only if it is set before Init,
 * which reads it to choose the products.
 */
#pragma once

#include "ui_holders/UI_OfferGift_LegendReappear_Generated.h"

#include "screens/links/IComeBackOffer.h"
#include "screens/offers/Legend_GiftSAComponent.h"
#include "ui/WindowNames.h"

#include <memory>
#include <vector>

namespace game {

class BaseItemData;

// The three legend packs, at their normal price or, with the come-back tag, as the come-back products.
class UI_OfferGift_LegendReappear : public UI_OfferGift_LegendReappear_Generated, public IComeBackOffer {
public:
    static constexpr const char* kName = WindowNames::kUI_OfferGift_LegendReappear;

    bool mComeBackTag = false;
    // Entry 0 is Text_Info from the layout; the others are copies made when a longer reward list
    // needs them.
    std::vector<engine::Ref<engine::Text>> mRewardsInfoTextsList_;
    // Filled in creation order, boxes 1, 2 and 0, so a position here is not the box number.
    std::vector<engine::Ref<Legend_GiftSAComponent>> mRows;

    void SetComeBackTag() override { mComeBackTag = true; }
    void Init() override;
    void InitItem(int chargeType, int box);
    void ShowRewardsInfoPanel(const std::vector<std::shared_ptr<BaseItemData>>* rewards, engine::Transform* anchor);
    void HideInfo();

    static void Reflect(engine::TypeBuilder<UI_OfferGift_LegendReappear>& t) { t.Base<UI_WindowBase>(); }
};

}  // namespace game
