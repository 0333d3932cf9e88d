#pragma once

#include "platform/engine/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Text;
}

namespace game {

class Btn_BuyGemSAComponent;
class DiamondSellInfo;
class GoldSellInfo;

// The diamond and gold packs as the shop page, the lack shops and the in-battle shop sell them.
class CurrencyPacks {
public:
    static constexpr int kVideoDiamondCount = 30;
    static constexpr int kTipNoDiamonds = 7;
    // The diamond products are charge types 14 to 19, row k of the list showing type 14 + k.
    static constexpr int kFirstDiamondChargeType = 14;

    // Gold of gold row `index` at an idle rate (gold per minute): ceil((rate + 1) × 3^index × 480) in single
    // precision, plus the row's bonus; 0 past the list.
    static int GoldCount(const std::vector<GoldSellInfo>& rows, int index, float idleRate);
    // The same from the player model, at this moment.
    static int GoldCount(int index);
    // Diamonds a pack's payload carries: twice the row's count until a pack is bought in this period.
    static int PayloadDiamonds(int count, bool bought);
    // The price placeholder of diamond row i before the store's price: 1, then 5 × 2^(i−1).
    static int PlaceholderPrice(int row) { return row == 0 ? 1 : 5 << (row - 1); }
    // Pays for a diamond row (its payload built now); false when nothing went to the SDK.
    static bool BuyDiamondRow(const DiamondSellInfo& row);
    // Gold row `index` for diamonds: tip 7 with the diamond lack shop when short, nothing spent; else the diamonds
    // spent ("gem_BuyGold_{gold}"), the gold granted under `grantReason` and the four records sent. `spend` false
    // is the movie-ticket path, which spends no diamonds and reports none.
    static bool BuyGoldRow(int index, const std::string& grantReason, bool spend = true);
    // A rewarded video's or ticket's grant of one currency item: the watch-ad task, the grant, the resource
    // record under `action`, and the video analytics `videoTag` when not empty.
    static void GrantVideoReward(bool diamonds, int count, const std::string& action, const std::string& videoTag,
                                 bool watchedVideo = true);

    // The diamond rows of a list built on its template (row 0 written into the template, which is then
    // hidden), with their clicks; the video row first when `onVideo` is set.
    struct DiamondRows {
        std::vector<engine::Ref<Btn_BuyGemSAComponent>> widgets;
        engine::Ref<Btn_BuyGemSAComponent> videoRow;
        void Build(Btn_BuyGemSAComponent* rowTemplate, const std::vector<DiamondSellInfo>& rows,
                   const std::function<void(int)>& onBuy, const std::function<void()>& onVideo);
        // The first-purchase badge on every row while no pack was bought in this period.
        void RefreshBadges() const;
        // Row k's price from the product of charge type 14 + k, where there is one.
        void RefreshPrices() const;
    };
};

}  // namespace game
