#pragma once

#include "platform/engine/TypeRegistry.h"
#include "screens/offers/GiftRewardList.h"

#include <string>

class KAC;

namespace game {

// The super-value pack's reward strip, the same in the window and on the shop page: gold, diamonds, the goods
// and every piece of equipment (a count of 3 is three pieces); the plane is not shown.
class SuperValueStrip {
public:
    static GiftRewardList Rewards(const KAC& kac);
    // The strip's copies (GiftStrip::FillCopies); names joined by "," with " x{count}" for counts above 1.
    static std::string Fill(engine::GameObject* cellTemplate, engine::GameObject* plusTemplate,
                            const GiftRewardList& rewards);
    // Buys the pack with its own payload; a pay id that is no product is refused.
    static bool Buy(const KAC& kac);
};

}  // namespace game
