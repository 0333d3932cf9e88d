/*
 * Shows one skill on a card and turns taps into requests. InitWith stores the skill and the two
 * callbacks, Start wires the button, and a tap goes through SetSelect, which changes the state and
 * the frame only after the matching callback returns true.
 */
#include "screens/modes/Bg_Endless_Skill_ItemSAComponent.h"

#include "model/items/StageSkill.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Button.h"
#include "ui/UI_WindowBase.h"
#include "ui/widgets/WidgetSupport.h"

namespace game {

void Bg_Endless_Skill_ItemSAComponent::InitWith(std::shared_ptr<StageSkill> skillData, Action selectAction,
                                                Action unSelectAction, bool isSelect) {
    mSkillData_ = std::move(skillData);
    selectAction_ = std::move(selectAction);
    unSelectAction_ = std::move(unSelectAction);
    isSelected_ = isSelect;
    // Drawn before the null check, so a card without a skill still gets the right frame.
    ShowSelected(isSelect);
    if (!mSkillData_) return;
    if (Text_TMP_SkillName_I) Text_TMP_SkillName_I->SetText(mSkillData_->mName_());
    UI_WindowBase::SetShown(Bg_SkillPlus.get(), mSkillData_->IsImproved());
    mSkillData_->GetIcon(WidgetSupport::IntoImage(Icon_Skill.get()));
}

void Bg_Endless_Skill_ItemSAComponent::Start() {
    Bg_Endless_Skill_ItemSAComponent_Generated::Start();
    // A second listener would flip the selection twice on one tap.
    if (wired_) return;
    wired_ = true;
    if (auto* button = GetComponent<engine::Button>())
        button->onClick().AddListener([this] { SetSelect(!isSelected_); });
}

void Bg_Endless_Skill_ItemSAComponent::SetSelect(bool isSelect) {
    if (isSelect == isSelected_) return;
    const Action& ask = isSelect ? selectAction_ : unSelectAction_;
    // A missing callback counts as a refusal. While the callback runs, IsSelected() still gives
    // the old state.
    if (!ask || !ask(this)) return;
    isSelected_ = isSelect;
    ShowSelected(isSelect);
}

void Bg_Endless_Skill_ItemSAComponent::ShowSelected(bool on) {
    UI_WindowBase::SetShown(Bg_Skill_Box.get(), !on);
    UI_WindowBase::SetShown(Bg_Skill_Box_Selected.get(), on);
}

ENGINE_REGISTER_TYPE(Bg_Endless_Skill_ItemSAComponent);

}  // namespace game
