/*
 * Ties a SkillIconCell to the refresh group of the pause screen's skill info; the rest is
 * inherited.
 */
#pragma once

#include "platform/engine/TypeRegistry.h"
#include "screens/battle/SkillIconCell.h"
#include "ui/RefreshGroups.h"

namespace game {

class Bg_Skill_Item_PauseSAComponent : public SkillIconCell {
public:
    static constexpr const char* kGroup = RefreshGroups::kPause_Skill_Info_Show;
    // The group is handed over at construction and is fixed per type.
    Bg_Skill_Item_PauseSAComponent() : SkillIconCell(kGroup) {}
    static void Reflect(engine::TypeBuilder<Bg_Skill_Item_PauseSAComponent>&) {}
};

}  // namespace game
