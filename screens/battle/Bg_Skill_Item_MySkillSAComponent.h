/*
 * Ties a SkillIconCell to the refresh group of the my-skills tip; the rest is inherited.
 */
#pragma once

#include "platform/engine/TypeRegistry.h"
#include "screens/battle/SkillIconCell.h"
#include "ui/RefreshGroups.h"

namespace game {

class Bg_Skill_Item_MySkillSAComponent : public SkillIconCell {
public:
    static constexpr const char* kGroup = RefreshGroups::kTip_MySkills_Skill_Info_Show;
    // The base takes the group at construction, so it is fixed per type.
    Bg_Skill_Item_MySkillSAComponent() : SkillIconCell(kGroup) {}
    static void Reflect(engine::TypeBuilder<Bg_Skill_Item_MySkillSAComponent>&) {}
};

}  // namespace game
