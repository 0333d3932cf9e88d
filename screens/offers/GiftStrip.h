#pragma once

#include "screens/offers/GiftItemCell.h"
#include "screens/offers/GiftRewardList.h"

#include <string>
#include <vector>

namespace game {

// Fills a reward strip from its template cell and plus sign. Alternating: the first reward fills the template,
// each later one gets a plus sign and a copy of the cell, so cells and plus signs alternate under the template's
// parent. Copies: the template is hidden and every reward gets an active copy. Returns "{name} x{count}" joined
// by ", ".
class GiftStrip {
public:
    enum class Mode { Alternating, Copies };
    static std::string Fill(engine::GameObject* cellTemplate, engine::GameObject* plusTemplate,
                            const GiftRewardList& rewards, Mode mode, bool countAboveOneOnly, int stageIndex);
    static std::string Describe(const GiftRewardList& rewards);
    // Names joined by `separator`, each with " x{count}" for counts above 1.
    static std::string DescribeCounted(const GiftRewardList& rewards, const char* separator);
    // Both templates hidden (and copies of an earlier fill removed); an active copy of the cell, and of the plus
    // sign when there is one, per reward at scale 1; the last plus sign hidden again. Returns the cells.
    static std::vector<GiftItemCell*> FillCopies(engine::GameObject* cellTemplate, engine::GameObject* plusTemplate,
                                                 const GiftRewardList& rewards, GiftItemCell::CountRule rule,
                                                 bool planeGiftPicture);
};

}  // namespace game
