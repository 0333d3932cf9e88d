/*
 * Reads a weekly task and then its rewards, one per link of the row. The list is cleared first, so
 * a second Init doesn't double the rewards.
 */
#include "model/records/WeekTaskData.h"

#include "model/items/BaseItemData.h"
#include "model/items/TableLinks.h"

namespace game {

void WeekTaskData::Init(int row) {
    ReadRow(Kind::eWeekly, row);
    mAwardList_.clear();
    ForEachLink(BaseItemData::GetVornData(), VornGameDataId::GD_TYPE_WeeklyMission, row,
                [this](int table, int linked, const std::vector<int>& values) {
                    mAwardList_.emplace_back(table, linked, LinkValue(values, 0));
                });
}

}  // namespace game
