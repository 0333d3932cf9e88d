#pragma once

namespace game {

// The world-boss coin exchange panels of "UI_WorldBoss" (`Panel_Redeem`, `Panel_Redeem_More`), built with the
// coin shop. A panel without its interface is only shown and hidden, and has nothing affordable.
class IPanel_Redeem {
public:
    virtual ~IPanel_Redeem() = default;

    virtual void Init() = 0;
    // Some entry of this week's list is affordable and has exchanges left.
    virtual bool HasConversionItem() const = 0;
};

class IPanel_Redeem_More {
public:
    virtual ~IPanel_Redeem_More() = default;

    virtual void RefreshExchangeMoreUI(int index) = 0;
};

}  // namespace game
