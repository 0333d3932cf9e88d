#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace game {

class PlayerPlaneData;

// What the plane screen and the upgrade window share about planes that are not owned yet: the price buttons
// by unlock type, the purchases themselves and the granting of a bought plane.
class PlanePurchase {
public:
    // The five purchase buttons and their price texts, as both windows name them.
    struct Controls {
        engine::Button* gold = nullptr;
        engine::Text* goldText = nullptr;
        engine::Button* gem = nullptr;
        engine::Text* gemText = nullptr;
        engine::Button* weekCoin = nullptr;
        engine::Text* weekCoinOwn = nullptr;
        engine::Text* weekCoinNeed = nullptr;
        engine::Button* pay = nullptr;
        engine::Text* payPrice = nullptr;
        engine::Button* dailyReward = nullptr;
        std::string weekCoinNeedFormat;
    };

    // Which purchase flow a press belongs to; the differences of the two windows.
    struct Flow {
        std::string gemReason;            // the diamond consumption's reason
        std::string weekCoinAction;       // the week-coin resource event's action
        bool weekCoinEventFirst = false;  // that event before the grant, not after the sync
        bool refreshEquipAfterWeekCoin = false;
    };

    static constexpr const char* kRed = "#FF0000";
    static constexpr const char* kGreen = "#00FF00";
    static constexpr int kTipDiamondShort = 7;
    static constexpr int kTipGoldShort = 4;
    static constexpr int kTipWeekCoinShort = 77;

    static void HideButtons(const Controls& c);
    // Shows exactly the button of the plane's unlock type, with its price.
    static void ShowButtonOf(const Controls& c, const PlayerPlaneData& plane);

    // The purchase of `plane` by diamonds, gold or week coins, when that is its unlock type: a shortage shows its
    // tip and changes nothing; a purchase pays, then `granted` runs (the window's own success), then the sync.
    // Answers whether the plane was bought.
    static bool BuyWithDiamonds(PlayerPlaneData& plane, const Flow& flow, const std::function<void()>& granted);
    static bool BuyWithGold(PlayerPlaneData& plane, const std::function<void()>& granted);
    static bool BuyWithWeekCoins(PlayerPlaneData& plane, const Flow& flow, const std::function<void()>& granted);
    // Starts the store purchase; its payload names the plane, which the result handler then grants.
    static bool BuyInStore(const PlayerPlaneData& plane);

    // Makes the plane owned once: ownership, the plane section, the unlock event, the celebration. Answers false
    // for a plane already owned, which changes nothing.
    static bool GrantPlane(PlayerPlaneData& plane);

    // The unlock event of a plane's data index; none for the others.
    static std::optional<std::string> UnlockEventName(int dataIndex);
    // Owned count of an item kind; 0 without a record.
    static int Owned(int itemType);
    static bool IsPlanePurchaseChargeType(int chargeType) {
        return chargeType == 23 || chargeType == 39 || chargeType == 84;
    }
};

}  // namespace game
