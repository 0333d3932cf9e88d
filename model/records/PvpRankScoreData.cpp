/*
 * Fills a ladder tier from its table row and reports when its icon address is known. Init ends by
 * calling LoadIconAsync, which finishes within the call, and DoAsyncDataReady serves listeners
 * that arrive before or after that moment.
 */
#include "model/records/PvpRankScoreData.h"

#include "framework/data/GameDataContainer.h"
#include "framework/localisation/Localizer.h"
#include "model/items/BaseItemData.h"
#include "model/items/TableLinks.h"

namespace game {

std::string PvpRankScoreData::mName_() const {
    return Localizer::Get(mNameKey_);
}

void PvpRankScoreData::Init(int index) {
    using V = VornGameDataId;
    const auto vorn = BaseItemData::GetVornData();
    mIndex_ = index;
    mNameKey_ = std::string(vorn.GetGameDataString(V::GD_TYPE_RankPoints, index, V::GD_ID_RankPoints_Name_String));
    mNeedScore_ = vorn.GetGameDataInt(V::GD_TYPE_RankPoints, index, V::GD_ID_RankPoints_NeedScore_Int);
    mRankPhasesType_ = static_cast<PvpRankPhasesType>(
        vorn.GetGameDataList(V::GD_TYPE_RankPoints, index, V::GD_ID_RankPoints_Phase_List));
    mGotTag_ = false;
    mAwardList_.clear();
    ForEachLink(vorn, V::GD_TYPE_RankPoints, index, [&](int table, int row, const std::vector<int>& values) {
        mAwardList_.push_back({table, row, LinkValue(values, 0)});
    });
    // Must come after mIndex_ is set, because the icon is looked up by that row.
    LoadIconAsync();
}

void PvpRankScoreData::LoadIconAsync() {
    using V = VornGameDataId;
    const auto icon =
        BaseItemData::GetVornData().GetGameDataSprite(V::GD_TYPE_RankPoints, mIndex_, V::GD_ID_RankPoints_Icon_Sprite);
    mIconAddress_ = icon ? std::string(*icon) : std::string();
    // Serves a callback stored before Init; one stored later finds the flag set below and is run
    // by DoAsyncDataReady itself.
    if (OnAsyncDataReady) OnAsyncDataReady();
    mIsAsyncDataReady_ = true;
}

void PvpRankScoreData::DoAsyncDataReady(std::function<void()> ready) {
    OnAsyncDataReady = std::move(ready);
    if (mIsAsyncDataReady_ && OnAsyncDataReady) OnAsyncDataReady();
}

}  // namespace game
