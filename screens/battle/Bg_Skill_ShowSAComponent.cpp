/*
 * Shows one skill on a card that has two looks, one for a gained skill and one for an attack.
 * Awake collects the child objects, and OnInit then switches the frames and picks the icon source.
 */
#include "screens/battle/Bg_Skill_ShowSAComponent.h"

#include "platform/engine/Transform.h"
#include "screens/ScreenControls.h"
#include "screens/battle/InteractionSkillIcon.h"
#include "screens/battle/SkillIconCell.h"
#include "ui/UI_WindowBase.h"

namespace game {

namespace {

// Gives null when the child is missing, so the lookup never dereferences an absent transform.
engine::GameObject* Child(engine::Transform* root, const char* name) {
    engine::Transform* t = root->Find(name);
    return t ? t->gameObject() : nullptr;
}

}  // namespace

void Bg_Skill_ShowSAComponent::Awake() {
    ImgMask = Child(transform(), "ImgMask");
    ImgMask_Atk = Child(transform(), "ImgMask_Atk");
    Icon_Skill = ScreenControls::Find<engine::Image>(transform(), "Icon_Skill");
    Bg_Gain_Skill_Box = Child(transform(), "Bg_Gain_Skill_Box");
    Bg_Atk_Skill_Box = Child(transform(), "Bg_Atk_Skill_Box");
}

// With isSelfSkill false, the gain box is hidden and the attack box and its mask are shown.
// ImgMask is not touched here.
void Bg_Skill_ShowSAComponent::OnInit(bool isSelfSkill, int skillId) {
    UI_WindowBase::SetShown(Bg_Gain_Skill_Box, isSelfSkill);
    UI_WindowBase::SetShown(ImgMask_Atk, !isSelfSkill);
    UI_WindowBase::SetShown(Bg_Atk_Skill_Box, !isSelfSkill);
    // The flag also decides how skillId is read: as a stage skill or as an interaction skill.
    if (isSelfSkill)
        ShowStageSkillIcon(Icon_Skill.get(), skillId);
    else
        ShowInteractionSkillIcon(Icon_Skill.get(), skillId);
}

ENGINE_REGISTER_TYPE(Bg_Skill_ShowSAComponent);

}  // namespace game
