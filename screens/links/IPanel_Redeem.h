#pragma once

namespace game {

// The world-boss coin exchange panels of "UI_WorldBoss" (`Panel_Redeem`, `Panel_Redeem_More`), which the coin
// shop's Panel_RedeemSAComponent and Panel_Redeem_MoreSAComponent implement (screens/offers/Panel_RedeemSAComponent.h,
// Panel_Redeem_MoreSAComponent.h).
class IPanel_Redeem {
public:
    virtual ~IPanel_Redeem() = default;

    virtual void Init() = 0;
    // Some entry of this week's list is affordable and has exchanges left.
    virtual bool HasConversionItem() const = 0;
};

}  // namespace game
