#include "screens/battle/Skill_DescSAComponent.h"

#include "platform/engine/Transform.h"
#include "screens/ScreenControls.h"

#include <string>

namespace game {

void Skill_DescSAComponent::Bind() {
    engine::Transform* root = transform();
    Text_TMP_SkillName_D = ScreenControls::Find<engine::Text>(root, "Text_TMP_SkillName_D");
    Text_TMP_SkillDesc = ScreenControls::Find<engine::Text>(root, "Text_TMP_SkillDesc");
    engine::Transform* mark = root->Find("Mark_Hint_NewTips");
    Mark_Hint_NewTips = mark ? mark->gameObject() : nullptr;
}

void Skill_DescSAComponent::initWithData(const std::string& name, const std::string& des, bool isShowMark) {
    if (Text_TMP_SkillName_D) Text_TMP_SkillName_D->SetText(name);
    if (Text_TMP_SkillDesc) Text_TMP_SkillDesc->SetText(des);
    if (Mark_Hint_NewTips) Mark_Hint_NewTips->SetActive(isShowMark);
}

ENGINE_REGISTER_TYPE(Skill_DescSAComponent);

}  // namespace game
