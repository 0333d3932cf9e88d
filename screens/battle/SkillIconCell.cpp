#include "screens/battle/SkillIconCell.h"

#include "model/GameRunningData.h"
#include "model/items/StageSkill.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/ScreenControls.h"
#include "screens/battle/Bg_Skill_Item_MySkillSAComponent.h"
#include "screens/battle/Bg_Skill_Item_PauseSAComponent.h"
#include "ui/UI_Base.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"

namespace game {

namespace {

constexpr int kSkillTypeText = 71;
constexpr const char* kPanel = "Pause_Item_Desc";

void LoadIcon(const StageSkill& skill, engine::Image* image) {
    if (!image) return;
    engine::Ref<engine::Image> target(image);
    skill.GetIcon([target](engine::Sprite* sprite) {
        if (target) target->SetSprite(engine::Ref<engine::Sprite>(sprite));
    });
}

}  // namespace

void SkillIconCell::Awake() {
    Icon_Skill = ScreenControls::Find<engine::Image>(transform(), "Icon_Skill");
    engine::Transform* plus = transform()->Find("Bg_SkillPlus");
    Bg_SkillPlus = plus ? plus->gameObject() : nullptr;
    if (auto* button = ScreenControls::Find<engine::Button>(transform(), "Icon_Skill"))
        button->onClick().AddListener([this] {
            if (mIndex >= 0 && UI_Manager::IsInstantiated())
                UI_Manager::GetInstance()->InvokeRefreshEvent(std::to_string(mIndex), group_);
        });
}

void SkillIconCell::Show(const std::shared_ptr<StageSkill>& skill) {
    if (skill) LoadIcon(*skill, Icon_Skill.get());
    if (Bg_SkillPlus) Bg_SkillPlus->SetActive(skill && skill->IsImproved());
}

template <class Cell>
void BuildSkillCells(engine::Transform* templ, engine::GameObject* noSkill,
                     const std::vector<std::shared_ptr<StageSkill>>& skills) {
    if (noSkill) noSkill->SetActive(skills.empty());
    if (!templ) return;
    if (skills.empty()) {
        engine::Object::Destroy(templ->gameObject());
        return;
    }
    for (std::size_t i = 0; i < skills.size(); ++i) {
        engine::GameObject* go =
            i == 0 ? templ->gameObject() : engine::Object::Instantiate(templ->gameObject(), templ->parent());
        auto* cell = go->GetComponent<Cell>();
        if (!cell) continue;
        cell->mIndex = static_cast<int>(i);
        cell->Show(skills[i]);
    }
}

template void BuildSkillCells<Bg_Skill_Item_PauseSAComponent>(engine::Transform*, engine::GameObject*,
                                                              const std::vector<std::shared_ptr<StageSkill>>&);
template void BuildSkillCells<Bg_Skill_Item_MySkillSAComponent>(engine::Transform*, engine::GameObject*,
                                                                const std::vector<std::shared_ptr<StageSkill>>&);

void ShowSkillDetail(engine::Transform* window, const StageSkill& skill, const GameRunningData& model,
                     const char* panelName) {
    auto* panel = ScreenControls::Find<engine::Button>(window, panelName ? panelName : kPanel);
    if (!panel) return;
    engine::Transform* p = panel->transform();
    if (auto* t = ScreenControls::Find<engine::Text>(p, "Text_Name")) t->SetText(skill.mName_());
    if (auto* t = ScreenControls::Find<engine::Text>(p, "Text_Type")) t->SetText(model.GetShowText(kSkillTypeText));
    if (auto* t = ScreenControls::Find<engine::Text>(p, "Text_Desc")) t->SetText(skill.mDescription_());
    LoadIcon(skill, ScreenControls::Find<engine::Image>(p, "IconSkill"));
    UI_WindowBase::SetShown(p, "Bg_SkillPlus", skill.IsImproved());
    UI_WindowBase::SetShown(panel, true);
    p->SetLocalScale(engine::Vector3::one());
    panel->SetInteractable(true);
    if (auto* action = panel->GetComponent<UI_Base>()) action->RunEnterAction(false);
}

void WireSkillDetailClose(engine::Transform* window, const char* panelName) {
    if (engine::Button* panel = ScreenControls::Find<engine::Button>(window, panelName ? panelName : kPanel))
        panel->onClick().AddListener([panel] {
            panel->SetInteractable(false);
            if (auto* action = panel->GetComponent<UI_Base>()) action->RunOutAction(false);
            UI_WindowBase::SetShown(panel, false);
        });
}

void ShowStageSkillIcon(engine::Image* icon, int skillId) {
    if (!icon) return;
    const auto skill = StageSkill::CreateStageSkill<StageSkill>(skillId);
    if (!skill) return;
    skill->Init(15, skillId, 1, 0);
    LoadIcon(*skill, icon);
}

}  // namespace game
