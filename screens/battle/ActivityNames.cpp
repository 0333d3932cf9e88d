/*
 * Maps activity ids to sweep types, finds a listed activity in the running data and works out the
 * name to show. The lookup result can be passed on to the name function, which also accepts null.
 */
#include "screens/battle/ActivityNames.h"

#include "framework/localisation/Localizer.h"
#include "model/GameRunningData.h"
#include "model/items/BaseItemData.h"
#include "protocol/Plane.pb.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

SweepType SweepTypeOfActivity(std::uint32_t activityId) {
    switch (activityId) {
        case 0:
            return SweepType::ST_annihulate;
        case 1:
            return SweepType::ST_chase;
        case 3:
            return SweepType::ST_illegalZone;
        case 6:
            return SweepType::ST_bossRush;
        default:
            return SweepType::ST_none;
    }
}

Activity* FindActivity(GameRunningData& model, std::span<const int> ids) {
    if (!model.mActivities_) return nullptr;
    // The pointer returned refers into the model's own list, so it must not be kept across changes
    // to that list.
    for (Activity& a : *model.mActivities_)
        if (std::find(ids.begin(), ids.end(), static_cast<int>(a.activityid())) != ids.end()) return &a;
    return nullptr;
}

std::string ActivityShownName(std::uint32_t activityId, const Activity* activity) {
    // The title serves as a localisation key, not as finished text.
    if (activity && !activity->title().empty()) return Localizer::Get(activity->title());
    const VornGameData tables = BaseItemData::GetVornData();
    // The table is indexed by activity id, so an id at or past the row count gets the generic name
    // before any lookup.
    if (static_cast<std::int64_t>(activityId) >= tables.GetGameDataCount(VornGameDataId::GD_TYPE_Activity_Level))
        return fmt::format("activity {}", activityId);
    return Localizer::Get(tables.GetGameDataString(VornGameDataId::GD_TYPE_Activity_Level, static_cast<int>(activityId),
                                                   VornGameDataId::GD_ID_Activity_Level_Activity_Name_String));
}

}  // namespace game
