#pragma once

namespace game {

// "UI_OfferGift_PerfectEpic": the epic offers after a failed battle; 1 the perfect epic, 2 the epic suit.
class IUI_OfferGift_PerfectEpic {
public:
    virtual ~IUI_OfferGift_PerfectEpic() = default;
    virtual void SetGiftType(int giftType) = 0;
};

}  // namespace game
