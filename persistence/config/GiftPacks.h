#pragma once

#include <memory>
#include <vector>

class DailyGifts;
class KAC;
class PaymentKAC;

namespace game {

class GameRunningData;

// The real-money packs: the store products and the server configuration's pack records. Installs the payment
// configuration (daily packs last a day, the login gift is pinned to the last login-gift time, the special chapter
// gift goes once bought or once its plane is owned) and answers which pack to show and what was bought.
class GiftPacks {
public:
    // Every product counts as bought while the bought set is not checked.
    static bool IsPayed(const GameRunningData& m, int payId);
    static void CheckGettedChapterPayment(GameRunningData& m, const std::vector<int>& gettedIndex);
    // Takes the model's configuration (`mPaymentKAC_`, null allowed) as it arrives; the program's neighbours of
    // persistence call it.
    static void CheckPaymentKAC(const std::shared_ptr<PaymentKAC>& kac);
    static void CheckSpecialKACPlaneStatus(GameRunningData& m);
    // Rebuilds the first special chapter offer not bought yet, while the configuration has no special gift.
    static void RefreshSpecialKACs(GameRunningData& m);
    // A pack with the product's rewards; null without such a product.
    static std::shared_ptr<KAC> GetKACByPayId(const GameRunningData& m, int payId);
    // By the achieved stage; null without four sets (daily) or three and six packs (super-value).
    static const DailyGifts* GetDailyGifts(const GameRunningData& m);
    static DailyGifts* GetDailyGifts(GameRunningData& m);
    static const KAC* GetSuperValueGift(const GameRunningData& m, bool isSmallGift);
};

}  // namespace game
