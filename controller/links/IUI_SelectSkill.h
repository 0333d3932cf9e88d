#pragma once

#include <optional>
#include <vector>

namespace game {

// The skill choice "UI_SelectSkill" (battle screens) as the opening choices of a run drive it: the level-table
// row of its offer (or the stored skill rows to show), and the store of its three offered rows. A window without
// this interface is just opened.
class IUI_SelectSkill {
public:
    virtual ~IUI_SelectSkill() = default;

    virtual void setLvDataIndex(int playerLv, const std::optional<std::vector<int>>& localSkills) = 0;
    // Tag 0: the talent offer list, 1: the plane-skill offer list; then both battle sections are saved.
    virtual void SaveRandSkill(int tag) = 0;
};

// The endless starting-skill choice "UI_Endless_SelectSkill" (mode screens): told to show its stored offer.
class IUI_Endless_SelectSkill {
public:
    virtual ~IUI_Endless_SelectSkill() = default;

    virtual void SetLocalSkill() = 0;
};

}  // namespace game
