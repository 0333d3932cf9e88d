/*
 * Declares the gold purchase window, which callers can also reach through the IUI_CoinLack_Popup
 * interface.
 */
#pragma once

#include "ui_holders/UI_CoinLack_Popup_Generated.h"

#include "model/links/IUI_CoinLack_Popup.h"
#include "ui/WindowNames.h"

#include <functional>

namespace game {

// Buys exactly the missing gold for diamonds, then runs the caller's action.
class UI_CoinLack_Popup : public UI_CoinLack_Popup_Generated, public IUI_CoinLack_Popup {
public:
    static constexpr const char* kName = WindowNames::kUI_CoinLack_Popup;

    int mGoldCount_ = 0;
    int mDiamondCount_ = 0;
    // Divisor base of the diamond price; change it before the second Init, which computes the
    // price once.
    int mHangEarning_ = 10;

    void Init() override;
    void Init(int missingGold, std::function<void()> actionAfterSuccess) override;
    void Buy();

    static void Reflect(engine::TypeBuilder<UI_CoinLack_Popup>& t) { t.Base<UI_WindowBase>(); }

protected:
private:
    void CloseWindow();

    // Run at most once, after a successful purchase.
    std::function<void()> success_;
};

}  // namespace game
