/*
 * Finds the slot's icon in Awake and lets OnInit show a stage skill on it; unlike the 1p slot it
 * handles no mask.
 */
#include "screens/battle/Bg_Skill_Item1_2pSAComponent.h"

#include "screens/ScreenControls.h"
#include "screens/battle/SkillIconCell.h"

#include <charconv>

namespace game {

void Bg_Skill_Item1_2pSAComponent::Awake() {
    Icon_Skill = ScreenControls::Find<engine::Image>(transform(), "Icon_Skill");
}

void Bg_Skill_Item1_2pSAComponent::OnInit(int skillId) {
    ShowStageSkillIcon(Icon_Skill.get(), skillId);
}

ENGINE_REGISTER_TYPE(Bg_Skill_Item1_2pSAComponent);

}  // namespace game
