/*
 * Passes each cut-scene call on to the live game manager's timeline callbacks and keeps no state
 * of its own. The manager is looked up anew on every call, so a signal that fires while there is
 * none does nothing, and a new manager is picked up without rewiring.
 */
#include "battle/scenery/TimelineCallbacks.h"

#include "battle/BattleServices.h"
#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "controller/links/ITimelineCallbacks.h"

namespace game {

void TimelineCallbacks::ClearLoopMapSystem() {
    if (GameManager* gm = LiveGameManager()) gm->TimelineCallbacks().ClearLoopMapSystem();
}

void TimelineCallbacks::ShowOrHideBossHp(bool show) {
    if (GameManager* gm = LiveGameManager()) gm->TimelineCallbacks().ShowOrHideBossHp(show);
}

void TimelineCallbacks::DestoryLastScrollMapObject(const std::string& name) {
    if (GameManager* gm = LiveGameManager()) gm->TimelineCallbacks().DestoryLastScrollMapObject(name);
}

void TimelineCallbacks::InitAndShowNextScrollMap() {
    if (GameManager* gm = LiveGameManager()) gm->TimelineCallbacks().InitAndShowNextScrollMap();
}

ENGINE_REGISTER_TYPE(TimelineCallbacks)

}  // namespace game
