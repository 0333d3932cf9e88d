#pragma once

namespace game {

// The world-boss coin exchange list of "UI_WorldBoss" (`Panel_Redeem`), which the coin shop's
// Panel_RedeemSAComponent implements.
class IPanel_Redeem {
public:
    virtual ~IPanel_Redeem() = default;

    virtual void Init() = 0;
    // Some entry of this week's list is affordable and has exchanges left.
    virtual bool HasConversionItem() const = 0;
};

}  // namespace game
