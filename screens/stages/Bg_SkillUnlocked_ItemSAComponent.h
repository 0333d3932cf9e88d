/*
 * A skill icon cell tied to the refresh group kSelectStage_Skill_Info_Show, which its constructor
 * hands to SkillIconCell; the rest comes from that base.
 */
#pragma once

#include "platform/engine/TypeRegistry.h"
#include "screens/battle/SkillIconCell.h"
#include "ui/RefreshGroups.h"

namespace game {

class Bg_SkillUnlocked_ItemSAComponent : public SkillIconCell {
public:
    static constexpr const char* kGroup = RefreshGroups::kSelectStage_Skill_Info_Show;
    Bg_SkillUnlocked_ItemSAComponent() : SkillIconCell(kGroup) {}
    static void Reflect(engine::TypeBuilder<Bg_SkillUnlocked_ItemSAComponent>&) {}
};

}  // namespace game
