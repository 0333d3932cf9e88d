#pragma once

#include "controller/links/IOnlineLink.h"

namespace game {

// The controller's way to the online services: the backend facade's identity, the analytics (GameAnalytics) and
// the purchases (Payments), each on the controller there is. Making it hands the SDK bridge its order-verification
// address and the server configuration its allowed end-point hosts.
class OnlineLink : public IOnlineLink {
public:
    OnlineLink();

    // ---- backend identity ----
    std::string BackEndUUID() const override;
    bool SetBackEndUUID(const std::string& uuid) override;
    void GoSplash() override;

    // ---- analytics (GameAnalytics) ----
    void doGetCoinReachValueDot(int coinCount) override;
    void doSaveGetDiamondValue(int diamondCount) override;
    void GoodsChangeByTypeDoDot(int type, const std::string& action, int changeCount, bool isAddChangeCount) override;
    void DoSaveGoodsGetValue(const BaseItemData& data) override;
    void doEquipmentChangeDot(bool isAdd, const std::string& action,
                              const std::vector<std::shared_ptr<BaseEquipmentData>>& equipments) override;
    bool IsOwnedItem(const BaseItemData& item) override;
    int GetSaveGoodsValueByType(int type) const override;
    void doLevelSuccessDot(bool isSuccess) override;
    void DoNormalStageDot() override;
    void dotAirSupply() override;
    void doBattleStartDot() override;
    void doFirstPassStageDoDotLogic() override;
    void DoAFDotPointLogic() override;
    void doAdPlayDot() override;
    void doConsumeStaminaDot(int count) override;
    void doConsumeStaminaDot(const std::string& action, int count) override;

    // ---- purchases and VIP mails (Payments, VipMails) ----
    void PayWithPayload(int payId, const std::string& payload) override;
    std::string EncipherPayload(const PaymentItems& payload) override;
    bool ChargePointPayload(const ChargePointInfo& info, PaymentItems& out) override;
    void OnPaymentResult(int result, int billingId) override;
    void OnPaymentResultWithPayload(int result, int billingId, const std::string& payload) override;
    void CheckSubscriptions() override;
    void GeneratorVip20MovieTicket() override;
    void GenerateVipMovieTickets() override;
    void GeneratorMonthCardMailReward() override;
    void GeneratorDistinguishedMonthCardMailReward() override;
    void SendVipMovieTicketsRewardMail() override;

    // Installs it for the controllers made from now on (done when the program starts).
    static void Install();
};

}  // namespace game
