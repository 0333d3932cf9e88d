#pragma once

#include <memory>
#include <vector>

namespace game {

class StageSkill;

// The level-up skill-choice window ("UI_SelectSkill"): it shows level `playerLv` + 1 and offers the skills for
// that level (the given list when not null).
class IUI_SelectSkill {
public:
    virtual ~IUI_SelectSkill() = default;

    virtual void setLvDataIndex(int playerLv, const std::vector<std::shared_ptr<StageSkill>>* localSkills) = 0;
    // Appends its three offered rows to the controller's talent (tag 0) or plane-skill (tag 1) list and saves the
    // battle sections, so a resumed battle shows the same offer.
    virtual void SaveRandSkill(int tag) = 0;
};

// The endless starting-skill choice "UI_Endless_SelectSkill" (mode screens): told to show its stored offer.
class IUI_Endless_SelectSkill {
public:
    virtual ~IUI_Endless_SelectSkill() = default;

    virtual void SetLocalSkill() = 0;
};

}  // namespace game
