#pragma once

// The start-of-battle skill choices, shared by the wave battles' opening and the endless run's start.
#include "platform/engine/Routine.h"

#include <memory>
#include <vector>

namespace game {

class GameManager;
class GameRunningData;
class StageSkill;

namespace opening {

// The stage skills of table-15 rows (rows that make none are left out).
std::vector<std::shared_ptr<StageSkill>> SkillsOfRows(GameRunningData& model, const std::vector<int>& rows);

// One start choice of `tag` (0 talent, 1 plane skill): the window records its offer in `offered` (a resumed
// battle shows the offer saved while it was open), the battle waits for it, sets `selected`, saves, then resumes
// after 1.5 s of real time (of game time when `realTimeWait` is false).
engine::Routine StartChoice(GameManager* gm, int tag, std::vector<int>* offered, bool* selected, bool resume,
                            bool realTimeWait = true);

}  // namespace opening
}  // namespace game
