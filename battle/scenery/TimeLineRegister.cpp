#include "battle/scenery/TimeLineRegister.h"

#include "battle/BattleServices.h"
#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"

namespace game {

void TimeLineRegister::Awake() {
    if (TimeLineName.empty()) return;
    if (GameManager* gm = LiveGameManager()) gm->RegisterTimeLinePlayer(TimeLineName, this);
}

void TimeLineRegister::OnDestroy() {
    GameManager* gm = LiveGameManager();
    // Only the registration that won goes: a second register of the name leaves the first in place.
    if (gm && !TimeLineName.empty() && gm->GetTimeLinePlayerByName(TimeLineName) == this)
        gm->UnRegisterTimeLinePlayer(TimeLineName);
}

void TimeLineRegister::Reflect(engine::TypeBuilder<TimeLineRegister>& t) {
    t.Base<DirectorTimeline>();
    t.Field("TimeLineName", &TimeLineRegister::TimeLineName);
}

ENGINE_REGISTER_TYPE(TimeLineRegister)

}  // namespace game
