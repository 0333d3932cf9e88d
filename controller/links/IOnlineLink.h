#pragma once

#include "controller/links/LinkSlot.h"

#include <memory>
#include <string>
#include <vector>

class PaymentItems;

namespace game {

class BaseEquipmentData;
class BaseItemData;
class ChargePointInfo;

// What the controller and the player model ask of the online services: the backend identity and the
// analytics counters with their one-shot marks, the purchases. The controller's operations of the same names forward
// here. Every member is pure: the online services install theirs (online/OnlineLink.h); a program without them
// (the lower layers' tests) installs a double of tests/support first.
class IOnlineLink {
public:
    virtual ~IOnlineLink() = default;

    // The uuid the backend facade was given (the login uuid, or the device id before one is known).
    virtual std::string BackEndUUID() const = 0;
    // Gives the facade the start-up identity, which opens the save it names (and makes it the login uuid); false
    // when there is no facade, and the caller opens the save itself.
    virtual bool SetBackEndUUID(const std::string& uuid) = 0;
    // Adds to the gold-earned total and sets the one-shot marks the new total passes.
    virtual void doGetCoinReachValueDot(int coinCount) = 0;
    virtual void doSaveGetDiamondValue(int diamondCount) = 0;
    virtual void GoodsChangeByTypeDoDot(int type, const std::string& action, int changeCount,
                                        bool isAddChangeCount) = 0;
    virtual void DoSaveGoodsGetValue(const BaseItemData& data) = 0;
    virtual void doEquipmentChangeDot(bool isAdd, const std::string& action,
                                      const std::vector<std::shared_ptr<BaseEquipmentData>>& equipments) = 0;

    // The start-up's VIP movie-ticket grants: the local mail with 20 tickets for a pending compensation (nothing
    // while the flag is off or the server clock is not known), and the subscription's ticket mails.
    virtual void GeneratorVip20MovieTicket() = 0;
    virtual void GenerateVipMovieTickets() = 0;
    // The analytics the screens and the battle flow report, and the values they read.
    virtual bool IsOwnedItem(const BaseItemData& item) = 0;
    virtual int GetSaveGoodsValueByType(int type) const = 0;
    virtual void doLevelSuccessDot(bool isSuccess) = 0;
    virtual void DoNormalStageDot() = 0;
    virtual void dotAirSupply() = 0;
    virtual void doBattleStartDot() = 0;
    virtual void doFirstPassStageDoDotLogic() = 0;
    virtual void DoAFDotPointLogic() = 0;
    virtual void doAdPlayDot() = 0;
    virtual void doConsumeStaminaDot(int count) = 0;
    virtual void doConsumeStaminaDot(const std::string& action, int count) = 0;
    // The month cards' daily mails and the gold VIP's movie tickets (also for the other save sections), and at
    // start-up the medal tags of the subscriptions the SDK reports active.
    virtual void GeneratorMonthCardMailReward() = 0;
    virtual void GeneratorDistinguishedMonthCardMailReward() = 0;
    virtual void SendVipMovieTicketsRewardMail() = 0;
    virtual void CheckSubscriptions() = 0;
    // The purchase start: the payload is kept pending until its result arrives, then handed to the SDK.
    virtual void PayWithPayload(int payId, const std::string& payload) = 0;
    // A payload serialised and enciphered for the SDK; empty when it cannot be (offline: no cipher).
    virtual std::string EncipherPayload(const PaymentItems& payload) = 0;
    // Fills `out` with the payload that grants a product's rewards; false when there is none to build.
    virtual bool ChargePointPayload(const ChargePointInfo& info, PaymentItems& out) = 0;
    // The purchase results the SDK reports.
    virtual void OnPaymentResult(int result, int billingId) = 0;
    virtual void OnPaymentResultWithPayload(int result, int billingId, const std::string& payload) = 0;
    // Restarts the game at the splash for a new identity, from the backend facade (which outlives the
    // controller): the data bundles unloaded, "Scene_Splash" loaded, the controller's object destroyed.
    virtual void GoSplash() = 0;
};

using OnlineLinkSlot = LinkSlot<IOnlineLink>;

}  // namespace game
