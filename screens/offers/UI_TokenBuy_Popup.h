#pragma once

#include "ui_holders/UI_TokenBuy_Popup_Generated.h"

#include "controller/links/IUI_TokenBuy_Popup.h"
#include "ui/WindowNames.h"

#include <memory>

namespace game {

class ChargePointInfo;

// The pass's offer: the unlock text, or the max-level text once the free rewards are used up.
class UI_TokenBuy_Popup : public UI_TokenBuy_Popup_Generated, public IUI_TokenBuy_Popup {
public:
    static constexpr const char* kName = WindowNames::kUI_TokenBuy_Popup;

    std::shared_ptr<ChargePointInfo> mChargeInfo;
    bool mLastTag = false;

    void SetmLastTag(bool lastTag) override { mLastTag = lastTag; }
    void Init() override;

    static void Reflect(engine::TypeBuilder<UI_TokenBuy_Popup>& t) { t.Base<UI_WindowBase>(); }

protected:
    void OnDestroy() override;

private:
    void OnPaymentPayload(const std::string& payload) override;
    void CloseWindow();
    bool closed_ = false;
};

}  // namespace game
