#pragma once

#include <functional>

namespace game {

// The gold-for-diamonds window ("UI_CoinLack_Popup"): it sells the missing gold and then runs the action.
class IUI_CoinLack_Popup {
public:
    virtual ~IUI_CoinLack_Popup() = default;
    virtual void Init(int missingGold, std::function<void()> actionAfterSuccess) = 0;
};

}  // namespace game
