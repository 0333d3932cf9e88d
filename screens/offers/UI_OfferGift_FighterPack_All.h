/*
 * Keeps the state that links the carousel's position to the product on sale and to the reward
 * cells drawn for it.
 */
#pragma once

#include "ui_holders/UI_OfferGift_FighterPack_All_Generated.h"

#include "screens/links/IUI_OfferGift_FighterPack_All.h"
#include "screens/offers/GiftItemCell.h"
#include "ui/WindowNames.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class ChargePointInfo;

// Every pack whose plane the player lacks, in a carousel (light, dark, grey); the centred pack is sold.
class UI_OfferGift_FighterPack_All final : public UI_OfferGift_FighterPack_All_Generated,
                                           public IUI_OfferGift_FighterPack_All {
public:
    static constexpr const char* kName = WindowNames::kUI_OfferGift_FighterPack_All;

    // Holds only the packs on offer, in carousel order, so it has zero to three entries.
    std::vector<std::shared_ptr<ChargePointInfo>> mChargeInfos;
    // Includes the pictures of skipped packs, so its indices can differ from those of
    // mChargeInfos.
    std::vector<engine::Ref<engine::Image>> mFighterImgs;
    int mIndex = 0;
    // Read only when a payment arrives, so it may be set before or after Init.
    bool mIsPopByLevelFail_ = false;
    // Non-owning; grows to the longest reward list drawn so far.
    std::vector<GiftItemCell*> mItems;

    void SetPopByLevelFail(bool byLevelFail) override { mIsPopByLevelFail_ = byLevelFail; }
    void Init() override;
    void Leave();
    void RefreshRewardsAndPrice();

    static void Reflect(engine::TypeBuilder<UI_OfferGift_FighterPack_All>& t) { t.Base<UI_WindowBase>(); }

private:
    void InitFighterPacks();
    void OnIndexChanged(int newIndex);
    void OnPaymentPayload(const std::string& argument) override;
    engine::Routine EnableScrollLater();
};

}  // namespace game
