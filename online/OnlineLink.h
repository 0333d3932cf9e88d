#pragma once

#include "controller/links/IOnlineLink.h"

namespace game {

// The controller's way to the online services. Its identity operations are the backend facade's; the analytics
// counters and the purchase results belong to the payments and analytics services, which are not built yet, so
// they do nothing here (grouped below, for them to fill). Making it hands the SDK bridge its order-verification
// address and the server configuration its allowed end-point hosts.
class OnlineLink : public IOnlineLink {
public:
    OnlineLink();

    // ---- backend identity ----
    std::string BackEndUUID() const override;
    bool SetBackEndUUID(const std::string& uuid) override;
    void GoSplash() override;

    // ---- analytics counters and purchase results (not built yet) ----
    void doGetCoinReachValueDot(int) override {}
    void doSaveGetDiamondValue(int) override {}
    void GoodsChangeByTypeDoDot(int, const std::string&, int, bool) override {}
    void DoSaveGoodsGetValue(const BaseItemData&) override {}
    void doEquipmentChangeDot(bool, const std::string&,
                              const std::vector<std::shared_ptr<BaseEquipmentData>>&) override {}

    // Installs it for the controllers made from now on (done when the program starts).
    static void Install();
};

}  // namespace game
