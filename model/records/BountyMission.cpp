/*
 * Fills a mission from its catalogue row: the name, the whole-number columns and then the reward
 * items made from the row's links. Init can be repeated on the same object, since it overwrites
 * the fields and empties the reward list before adding to it. BountyConfig::Init calls it once per
 * catalogue row.
 */
#include "model/records/BountyMission.h"

#include "framework/data/GameDataContainer.h"
#include "model/GameDataViews.h"
#include "model/items/BaseItemData.h"
#include "model/items/TableLinks.h"

namespace game {

void BountyMission::Init(const GameDataContainer& vorn, int row) {
    using V = VornGameDataId;
    constexpr int t = Num(V::GD_TYPE_Bounty_Mission);
    const auto cell = [&vorn, row](V column) { return vorn.GetGameDataInt(t, row, Num(column)); };
    mIndex_ = row;
    mName_ = std::string(vorn.GetGameDataString(t, row, Num(V::GD_ID_Bounty_Mission_Name_String)));
    mCompleteTimes_ = cell(V::GD_ID_Bounty_Mission_CompleteTimes_Int);
    mNeedDiamondJumpOver1Hour_ = cell(V::GD_ID_Bounty_Mission_NeedDiamondJumpOver1Hour_Int);
    mNeedAllPlanesCount_ = cell(V::GD_ID_Bounty_Mission_NeedAllPlanesCount_Int);
    mNeedPlaneMinQuality_ = cell(V::GD_ID_Bounty_Mission_NeedPlaneMinQuality_Int);
    mNeedMinQualityPlaneCount_ = cell(V::GD_ID_Bounty_Mission_NeedMinQualityPlaneCount_Int);
    mQuality_ = cell(V::GD_ID_Bounty_Mission_Quality_Int);
    mMissionUnlockType_ = cell(V::GD_ID_Bounty_Mission_MissionUnlockType_Int);
    mMissionUnlockValue_ = cell(V::GD_ID_Bounty_Mission_MissionUnlockValue_Int);
    mRewardItemsList_.clear();
    ForEachLink(vorn, t, row, [&](int table, int linked, const std::vector<int>& values) {
        auto item = BaseItemData::CreateBaseItem<BaseItemData>(table, linked);
        // A link whose item cannot be made is dropped, so the list can be shorter than the row's
        // links.
        if (!item) return;
        // The link's first value is the number of pieces granted, set on the item itself.
        item->SetmCount_(LinkValue(values, 0));
        mRewardItemsList_.push_back(std::move(item));
    });
}

}  // namespace game
