#pragma once

#include "ui_holders/UI_RedeemCode_Popup_Generated.h"

#include "ui/WindowNames.h"

#include <string>

namespace game {

// The redeem-code pop-up: the claim shows only with a code typed; codes are not checked on the device.
class UI_RedeemCode_Popup : public UI_RedeemCode_Popup_Generated {
public:
    static constexpr const char* kName = WindowNames::kUI_RedeemCode_Popup;
    static bool IsValidCDKey(const std::string& text) { return !text.empty(); }
    void Init() override;
    void Leave();
    static void Reflect(engine::TypeBuilder<UI_RedeemCode_Popup>& t) { t.Base<UI_WindowBase>(); }
};

}  // namespace game
