/*
 * Declares two windows that sell play: one sells stamina, the other an extra activity entry or
 * endless run. Both derive from generated classes that hold the controls. The second has two setup
 * methods, one taking an activity and one taking a price.
 */
#pragma once

#include "ui_holders/UI_Activity_BuyPlayTime_Generated.h"
#include "ui_holders/UI_BuyEnergy_Popup_Generated.h"

#include "controller/services/RewardedVideo.h"
#include "platform/engine/TypeRegistry.h"

#include <memory>
#include <string>

// Declared outside the game namespace, so mActivity_ refers to the global class. A shared_ptr
// member needs no full definition here.
class Activity;

namespace game {

// Stamina for 100 diamonds (20) or for a rewarded video or a movie ticket (5).
class UI_BuyEnergy_Popup : public UI_BuyEnergy_Popup_Generated {
public:
    static constexpr const char* kName = "UI_BuyEnergy_Popup";
    static constexpr int kGemPrice = 100;
    static constexpr int kGemStamina = 20;
    static constexpr int kFreeStamina = 5;

    std::string textStr;

    void Init() override;
    void OnGemBuy();
    void OnVideoBuy();
    void OnVideoTicket();
    void RefreshFreeCount();
    void RefreshGemCount();
    void RefreshVideoIcon();
    void RefreshTicketCount();

    // The reflected base is UI_WindowBase, not the generated class that C++ derives from.
    static void Reflect(engine::TypeBuilder<UI_BuyEnergy_Popup>& t) { t.Base<UI_WindowBase>(); }

protected:
    void OnDestroy() override;

private:
    void CloseWindow();
    void TicketGrant();
    static void ReplanStaminaNotice();

    RewardedVideo video_;
    bool closed_ = false;
};

// One more entry to a server activity, or one more endless run, for diamonds.
class UI_Activity_BuyPlayTime : public UI_Activity_BuyPlayTime_Generated {
public:
    static constexpr const char* kName = "UI_Activity_BuyPlayTime";
    static constexpr int kTipNoEndlessPurchase = 50;

    // Shared ownership keeps the activity alive while the window holds it.
    std::shared_ptr<Activity> mActivity_;
    int mEndlessDiamond = 0;

    void Init() override;
    void InitByActivity(std::shared_ptr<Activity> activity);
    void InitByEndless(int price);
    void OnBuy();

    static void Reflect(engine::TypeBuilder<UI_Activity_BuyPlayTime>& t) { t.Base<UI_WindowBase>(); }

private:
    void CloseWindow();
};

}  // namespace game
