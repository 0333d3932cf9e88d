/*
 * Loads the texts and both percentages of one event, using the enum value directly as the row, so
 * eRevive needs a table of at least 17 rows. Init leaves mBuffType_ alone: with values 20 and 15,
 * SignedPercent gives 20 or -15 depending on what the caller set.
 */
#include "model/records/HonorRoadEventData.h"

#include "framework/data/GameDataContainer.h"
#include "model/GameDataViews.h"

namespace game {

bool HonorRoadEventData::Init(const GameDataContainer& vorn, HonorRoadEventType type) {
    using V = VornGameDataId;
    const int table = static_cast<int>(V::GD_TYPE_HRSpecialEvent);
    const int row = static_cast<int>(type);
    if (row < 0 || row >= vorn.GetGameDataCount(table)) return false;
    mEventType_ = type;
    mName_ = std::string(vorn.GetGameDataString(table, row, static_cast<int>(V::GD_ID_HRSpecialEvent_Name_String)));
    mDescribe_ =
        std::string(vorn.GetGameDataString(table, row, static_cast<int>(V::GD_ID_HRSpecialEvent_Describe_String)));
    mBuffValue_ = vorn.GetGameDataInt(table, row, static_cast<int>(V::GD_ID_HRSpecialEvent_BuffValue_Int));
    mDebuffValue_ = vorn.GetGameDataInt(table, row, static_cast<int>(V::GD_ID_HRSpecialEvent_DebuffValue_Int));
    return true;
}

}  // namespace game
