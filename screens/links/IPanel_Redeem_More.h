#pragma once

namespace game {

// The exchange-several dialog of "UI_WorldBoss" (`Panel_Redeem_More`), which the coin shop's
// Panel_Redeem_MoreSAComponent implements.
class IPanel_Redeem_More {
public:
    virtual ~IPanel_Redeem_More() = default;

    virtual void RefreshExchangeMoreUI(int index) = 0;
};

}  // namespace game
