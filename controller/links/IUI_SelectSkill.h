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
    virtual void SaveRandSkill(int tag) { (void)tag; }
};

}  // namespace game
