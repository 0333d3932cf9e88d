#pragma once

#include "model/records/RankingShowData.h"
#include "ui/links/ModelRecords.h"

namespace game {

// A leaderboard entry as a list cell holds it.
struct RankEntryView : IRankingShowData {
    RankingShowData data;
};

}  // namespace game
