#pragma once

#include "model/records/NewComerSign.h"
#include "platform/engine/TypeRegistry.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class PaymentItems;

namespace game {

class ItemData;

// A row's candidates by group: 0 the fixed diamonds, 1 slot 0's candidates, 2 slot 1's.
using CustomGiftGroups = std::map<int, std::vector<NewComerSign>>;

// The rules the rows and the picker share.
class CustomGiftPicks {
public:
    static constexpr int kFirstChargeType = 30;
    static constexpr int kPlaneTable = 1;

    static bool Same(const NewComerSign& a, const NewComerSign& b) {
        return a.mRewardTypeIndex_ == b.mRewardTypeIndex_ && a.mRewardDataIndex_ == b.mRewardDataIndex_ &&
               a.mRewardCount_ == b.mRewardCount_;
    }
    // A pick is paid only while it is one of its slot's current candidates.
    static bool IsCandidate(const NewComerSign& pick, const std::vector<NewComerSign>& candidates);
    // Table 49's row of the custom row `row` (0–2); gold counts computed now. A row without links: logged, empty.
    static CustomGiftGroups ReadRow(int row);
    // The stored key of a row's slot.
    static int Key(int row, int slot) { return slot + row * 2; }
    // The plane of a plane pick's row, when the model knows it; owned: the player has it.
    static bool KnownPlane(int planeRow, bool* owned = nullptr);
    // A pick drawn into a slot's art (plus sign, equipment frame, item icon, plane art, count); none: empty.
    // False when the pick's table makes no item (the slot is left as it was).
    static bool Draw(engine::Transform* root, const NewComerSign* pick);
    // The picker's title and description of a pick ("{0} X{1}" for items); false: no title.
    static bool Describe(const NewComerSign& pick, std::string& title, std::string& description);
    // The purchase of the diamonds and the picks (checked by the caller).
    static PaymentItems Payload(const std::shared_ptr<ItemData>& diamonds, const std::map<int, NewComerSign>& picks);
};

}  // namespace game
