/*
 * Finds the illegal zone's sweep in the live running data and pays it out once it is finished. The
 * claim keeps its own shared pointer, so level and plane index can still be read after the record
 * has left the model.
 */
#include "screens/modes/IllegalZoneSweep.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/records/SweepData.h"

namespace game {

namespace {

constexpr int kGoldPlane = 3;

}  // namespace

std::shared_ptr<SweepData> ZoneSweep() {
    GameManager* gm = LiveGameManager();
    return gm && gm->GetRunningData() ? gm->GetRunningData()->GetSweepDataByType(SweepType::ST_illegalZone) : nullptr;
}

bool ClaimZoneSweep() {
    GameManager* gm = LiveGameManager();
    const auto sweep = ZoneSweep();
    // A non-null sweep also proves that the running data exists, so the removal below needs no
    // check of its own.
    if (!gm || !sweep || !sweep->GetIsCompleteSweep()) return false;
    gm->GetRunningData()->RemoveSweepDataByType(SweepType::ST_illegalZone);
    gm->GetSweepRewardsByType(SweepType::ST_illegalZone, sweep->mCurLevel, sweep->mUsePlaneIndex == kGoldPlane);
    return true;
}

}  // namespace game
