#pragma once

#include "screens/offers/GiftItemCell.h"

#include <memory>

namespace game {

class ChargePointInfo;

// What sets the three plane-pack windows apart.
struct FighterPackLook {
    int normal;    // the pack's product kind
    int comeBack;  // the come-back product kind; -1 for none
    const char* cell;
    bool interstitial;  // the panel-closing interstitial after a close
    bool isNew;         // "new" label instead of the discount labels
};

// A plane pack's window: the pack's product (or, with the come-back tag, the come-back product under the normal
// product's crossed-out price), its rewards, one purchase. The controller closes it after the purchase.
template <class Holder>
class FighterPackWindow : public Holder {
public:
    std::shared_ptr<ChargePointInfo> fightPackChargePoint;
    engine::Transform* mList_ = nullptr;
    bool mComeBackTag = false;

    void Init() override;
    void Leave();

protected:
    virtual FighterPackLook GetLook() const = 0;
};

}  // namespace game
