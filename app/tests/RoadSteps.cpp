/*
 * Puts a battle pass season numbered 1 straight into the running game data, clearing the current
 * award list with it.
 */
#include "app/tests/RoadSteps.h"

#include "model/ServerClock.h"
#include "protocol/Plane.pb.h"

#include <memory>

namespace apptest {

void OpenPassSeason(game::GameRunningData& m) {
    auto season = std::make_shared<BattlePassConfig>();
    season->set_battlepassseason(1);
    // The sum added is 86,400,000, a day in milliseconds.
    season->set_expiretime(game::ServerClock::GetTimeStamp(true) + 24ull * 3600 * 1000);
    m.mBattlePassConfig = season;
    m.mCurPassAwardList.reset();
    m.mPassSeasonInt_ = 1;
}

}  // namespace apptest
