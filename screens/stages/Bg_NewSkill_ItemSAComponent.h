/*
 * A skill icon cell tied to the refresh group kStageUnlocked_Skill_Info_Show, which its
 * constructor hands to SkillIconCell; the rest comes from that base.
 */
#pragma once

#include "platform/engine/TypeRegistry.h"
#include "screens/battle/SkillIconCell.h"
#include "ui/RefreshGroups.h"

namespace game {

class Bg_NewSkill_ItemSAComponent : public SkillIconCell {
public:
    static constexpr const char* kGroup = RefreshGroups::kStageUnlocked_Skill_Info_Show;
    Bg_NewSkill_ItemSAComponent() : SkillIconCell(kGroup) {}
    static void Reflect(engine::TypeBuilder<Bg_NewSkill_ItemSAComponent>&) {}
};

}  // namespace game
