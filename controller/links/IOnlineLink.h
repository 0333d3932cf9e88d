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
// analytics counters with their one-shot marks. The controller's operations of the same names forward here.
class IOnlineLink {
public:
    virtual ~IOnlineLink() = default;

    // The uuid the backend facade was given (the login uuid, or the device id before one is known).
    virtual std::string BackEndUUID() const = 0;
    // Gives the facade the start-up identity, which opens the save it names (and makes it the login uuid); false
    // when there is no facade, and the caller opens the save itself.
    virtual bool SetBackEndUUID(const std::string& uuid) {
        (void)uuid;
        return false;
    }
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
    virtual void GeneratorVip20MovieTicket() {}
    virtual void GenerateVipMovieTickets() {}
    // The analytics the screens and the battle flow report, and the flags they read (the online services'; the
    // null link sends and remembers nothing).
    virtual void DoFirstTimeDotLogic(int index, const std::string& tag) { (void)index, (void)tag; }
    virtual bool GetFirstTimeProgressByIndex(int index) const {
        (void)index;
        return false;
    }
    virtual bool IsOwnedItem(const BaseItemData& item) {
        (void)item;
        return false;
    }
    virtual int GetSaveGoodsValueByType(int type) const {
        (void)type;
        return 0;
    }
    virtual void doLevelSuccessDot(bool isSuccess) { (void)isSuccess; }
    virtual void DoNormalStageDot() {}
    virtual void dotAirSupply() {}
    virtual void doBattleStartDot() {}
    virtual void doFirstPassStageDoDotLogic() {}
    virtual void DoAFDotPointLogic() {}
    virtual void doAdPlayDot() {}
    virtual void doConsumeStaminaDot(int count) { (void)count; }
    virtual void doConsumeStaminaDot(const std::string& action, int count) { (void)action, (void)count; }
    // The month cards' daily mails and the gold VIP's movie tickets (also for the other save sections), and at
    // start-up the medal tags of the subscriptions the SDK reports active.
    virtual void GeneratorMonthCardMailReward() {}
    virtual void GeneratorDistinguishedMonthCardMailReward() {}
    virtual void SendVipMovieTicketsRewardMail() {}
    virtual void CheckSubscriptions() {}
    // The purchase start: the payload is kept pending until its result arrives, then handed to the SDK.
    virtual void PayWithPayload(int payId, const std::string& payload) { (void)payId, (void)payload; }
    // A payload serialised and enciphered for the SDK; empty when it cannot be (offline: no cipher).
    virtual std::string EncipherPayload(const PaymentItems& payload) {
        (void)payload;
        return {};
    }
    // Fills `out` with the payload that grants a product's rewards; false when there is none to build.
    virtual bool ChargePointPayload(const ChargePointInfo& info, PaymentItems& out) {
        (void)info, (void)out;
        return false;
    }
    // The purchase results the SDK reports.
    virtual void OnPaymentResult(int result, int billingId) { (void)result, (void)billingId; }
    virtual void OnPaymentResultWithPayload(int result, int billingId, const std::string& payload) {
        (void)result, (void)billingId, (void)payload;
    }
    // Restarts the game at the splash for a new identity, from the backend facade (which outlives the
    // controller): the data bundles unloaded, "Scene_Splash" loaded, the controller's object destroyed.
    virtual void GoSplash() {}
};

// Offline: no identity, no counters.
class NullOnlineLink final : public IOnlineLink {
public:
    std::string BackEndUUID() const override { return {}; }
    void doGetCoinReachValueDot(int) override {}
    void doSaveGetDiamondValue(int) override {}
    void GoodsChangeByTypeDoDot(int, const std::string&, int, bool) override {}
    void DoSaveGoodsGetValue(const BaseItemData&) override {}
    void doEquipmentChangeDot(bool, const std::string&,
                              const std::vector<std::shared_ptr<BaseEquipmentData>>&) override {}
};

using OnlineLinkSlot = LinkSlot<IOnlineLink, NullOnlineLink>;

}  // namespace game
