/*
 * Declares the stamina window, its fixed price and amounts, and the state that guards it while a
 * video runs.
 */
#pragma once

#include "ui_holders/UI_BuyEnergy_Popup_Generated.h"

#include "controller/services/RewardedVideo.h"
#include "platform/engine/TypeRegistry.h"
#include "ui/WindowNames.h"

#include <string>

namespace game {

// Stamina for 100 diamonds (20) or for a rewarded video or a movie ticket (5).
class UI_BuyEnergy_Popup : public UI_BuyEnergy_Popup_Generated {
public:
    static constexpr const char* kName = WindowNames::kUI_BuyEnergy_Popup;
    static constexpr int kGemPrice = 100;
    static constexpr int kGemStamina = 20;
    static constexpr int kFreeStamina = 5;

    // Format of the free-times label, kept because the label's own text is replaced.
    std::string textStr;

    void Init() override;
    void OnGemBuy();
    void OnVideoBuy();
    void OnVideoTicket();
    void RefreshFreeCount();
    void RefreshGemCount();
    void RefreshVideoIcon();
    void RefreshTicketCount();

    static void Reflect(engine::TypeBuilder<UI_BuyEnergy_Popup>& t) { t.Base<UI_WindowBase>(); }

protected:
    void OnDestroy() override;

private:
    void OnPaymentPayload(const std::string& payload) override;
    void CloseWindow();
    void TicketGrant();
    static void ReplanStaminaNotice();

    // Owned by the window and cancelled in OnDestroy.
    RewardedVideo video_;
    // Goes from false to true once and is never reset; a new purchase must test it first.
    bool closed_ = false;
};

}  // namespace game
