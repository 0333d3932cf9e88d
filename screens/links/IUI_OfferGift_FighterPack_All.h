#pragma once

namespace game {

// "UI_OfferGift_FighterPack_All" opened by a failed battle.
class IUI_OfferGift_FighterPack_All {
public:
    virtual ~IUI_OfferGift_FighterPack_All() = default;
    virtual void SetPopByLevelFail(bool byLevelFail) = 0;
};

}  // namespace game
