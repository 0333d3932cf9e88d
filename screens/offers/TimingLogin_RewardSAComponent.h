#pragma once

#include "screens/offers/GiftItemCell.h"

namespace game {

// A reward of a timed login panel: its icon and its count when above 0.
class TimingLogin_RewardSAComponent : public GiftItemCell {
public:
    static void Reflect(engine::TypeBuilder<TimingLogin_RewardSAComponent>& t) { t.Base<GiftItemCell>(); }
};

}  // namespace game
