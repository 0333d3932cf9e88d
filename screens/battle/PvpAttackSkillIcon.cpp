/*
 * Finds the icon image and its box on Awake; OnInit then records the skill row and has
 * ShowInteractionSkillIcon fill the image, so Awake must have run first.
 */
#include "screens/battle/PvpAttackSkillIcon.h"

#include "platform/engine/Transform.h"
#include "screens/ScreenControls.h"
#include "screens/battle/InteractionSkillIcon.h"

namespace game {

void PvpAttackSkillIcon::Awake() {
    Icon_Skill = ScreenControls::Find<engine::Image>(transform(), "Icon_Skill");
    engine::Transform* box = transform()->Find("Bg_Skill_Box");
    Bg_Skill_Box = box ? box->gameObject() : nullptr;
}

void PvpAttackSkillIcon::OnInit(int skillId) {
    mSkillId_ = skillId;
    ShowInteractionSkillIcon(Icon_Skill.get(), skillId);
}

}  // namespace game
