#pragma once

#include "ui_holders/UI_Vip_Generated.h"

#include "platform/engine/TypeRegistry.h"
#include "ui/WindowNames.h"

#include <functional>
#include <memory>
#include <string>

namespace game {

class ChargePointInfo;

// The two VIP subscriptions: trial or silver, gold, and the store's move from silver up to gold. The medal tags
// are the controller's; this window only reads them and starts purchases.
class UI_Vip : public UI_Vip_Generated {
public:
    static constexpr const char* kName = WindowNames::kUI_Vip;
    static constexpr int kSilverType = 42;
    static constexpr int kGoldType = 43;
    static constexpr float kWaitSeconds = 10.0f;

    std::shared_ptr<ChargePointInfo> silverChargeInfo;
    std::shared_ptr<ChargePointInfo> goldChargeInfo;
    std::function<void()> exitAc;
    std::function<void()> vipAc;
    bool mNeedShowPauseUIWhenLoseFocusBak_ = false;
    float tTime = kWaitSeconds;

    void SetCallBack(std::function<void()> exit, std::function<void()> vip);
    void Init() override;
    void Update() override;
    void CheckMedalInfo();
    void OnPaymentResult(int chargeType, int payId) override;
    static bool IsVipType(int chargeType);
    // https addresses only; anything else is not opened.
    static bool IsWebAddress(const std::string& url);

    static void Reflect(engine::TypeBuilder<UI_Vip>& t) { t.Base<UI_WindowBase>(); }

protected:
    void OnDestroy() override;

private:
    void Subscribe(const std::shared_ptr<ChargePointInfo>& product, bool overlay);
    void Upgrade();
    void Back();
    void CloseWindow();

    // Price labels keep their first filled text; the templates are read once.
    std::string silverFormat_, trialFormat_, goldFormat_, vipFormat_;
    bool formatsRead_ = false;
    bool built_ = false;
    bool closed_ = false;
};

}  // namespace game
