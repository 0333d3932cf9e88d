#pragma once

#include "controller/links/LinkSlot.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class BaseEquipmentData;
class BaseItemData;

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
