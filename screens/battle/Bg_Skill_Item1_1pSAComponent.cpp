/*
 * Finds the slot's icon and mask in Awake, then OnInit puts a stage skill's icon on the slot and
 * turns the mask on.
 */
#include "screens/battle/Bg_Skill_Item1_1pSAComponent.h"

#include "platform/engine/Transform.h"
#include "screens/ScreenControls.h"
#include "screens/battle/SkillIconCell.h"

#include <charconv>

namespace game {

void Bg_Skill_Item1_1pSAComponent::Awake() {
    Icon_Skill = ScreenControls::Find<engine::Image>(transform(), "Icon_Skill");
    engine::Transform* mask = transform()->Find("ImgMask");
    ImgMask = mask ? mask->gameObject() : nullptr;
}

// Relies on the references Awake found; a missing mask is skipped.
void Bg_Skill_Item1_1pSAComponent::OnInit(int skillId) {
    ShowStageSkillIcon(Icon_Skill.get(), skillId);
    if (ImgMask) ImgMask->SetActive(true);
}

ENGINE_REGISTER_TYPE(Bg_Skill_Item1_1pSAComponent);

}  // namespace game
