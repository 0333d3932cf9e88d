#pragma once

namespace game {

// The fighter packs, the legend-reappear offer and the month card as come-back offers.
class IComeBackOffer {
public:
    virtual ~IComeBackOffer() = default;
    virtual void SetComeBackTag() = 0;
};

}  // namespace game
