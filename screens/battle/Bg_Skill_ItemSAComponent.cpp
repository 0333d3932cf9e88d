/*
 * Looks up the card's parts by child name and plays or hides its recommend badge. Bind must run
 * before the badge methods, since they act on the reference it stores and do nothing while that is
 * null.
 */
#include "screens/battle/Bg_Skill_ItemSAComponent.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "screens/ScreenControls.h"

namespace game {

// Awake calls this too; a repeated call only looks the same children up again.
void Bg_Skill_ItemSAComponent::Bind() {
    engine::Transform* root = transform();
    mIcon_[0] = ScreenControls::Find<engine::Image>(root, "Icon_Skill1");
    mIcon_[1] = ScreenControls::Find<engine::Image>(root, "Icon_Skill2");
    Text_TMP_SkillName_I = ScreenControls::Find<engine::Text>(root, "Text_TMP_SkillName_I");
    engine::Transform* plus = root->Find("Bg_SkillPlus");
    Bg_SkillPlus = plus ? plus->gameObject() : nullptr;
    engine::Transform* badge = root->Find("Icon_Recommend");
    Icon_Recommend = badge ? badge->gameObject() : nullptr;
    button = GetComponent<engine::Button>();
}

void Bg_Skill_ItemSAComponent::ShowRecommend() {
    if (!Icon_Recommend) return;
    Icon_Recommend->SetActive(true);
    engine::Transform* t = Icon_Recommend->transform();
    // Starting from zero makes the badge grow in on every call, even if it already stands at full
    // size; OutBack overshoots slightly before settling.
    t->SetLocalScale(engine::Vector3::zero());
    engine::TransformTweens::Scale(t, engine::Vector3::one(), 0.3f).SetEase(engine::Ease::OutBack).SetUpdate(true);
}

void Bg_Skill_ItemSAComponent::HideRecommend() {
    if (Icon_Recommend) Icon_Recommend->SetActive(false);
}

ENGINE_REGISTER_TYPE(Bg_Skill_ItemSAComponent);

}  // namespace game
