/*
 * Builds a list of skill types, draws one icon for each and shows a skill's details when its icon
 * reports a touch. Init fills mGettedSkillTypeList from the running battle or, for an expedition,
 * from the controller's list with the equipped skills in front. Icons and list share the same
 * order, so the index in a touch event leads through the list and SkillOf to the skill.
 * SetExpeditionType has to be called before Init, which reads the flag once to choose the source.
 */
#include "screens/battle/UI_Tips_MySkill.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/StageSkill.h"
#include "platform/engine/GameObject.h"
#include "screens/ScreenControls.h"
#include "screens/battle/Bg_Skill_Item_MySkillSAComponent.h"
#include "screens/battle/SkillIconCell.h"
#include "ui/ClickRefusal.h"
#include "ui/UI_Manager.h"

#include <algorithm>
#include <charconv>

namespace game {

void UI_Tips_MySkill::Init() {
    gm_ = LiveGameManager();
    if (!gm_ || !gm_->GetRunningData()) {
        Close(true);
        return;
    }
    if (Btn_Close) Btn_Close->onClick().AddListener([this] { Leave(); });
    if (auto* panel = ScreenControls::Find<engine::Button>(transform(), "Panel"))
        panel->onClick().AddListener([this] { Leave(); });
    RegisterBackKey([this] { Leave(); });
    WireSkillDetailClose(transform());
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string& argument) { OnSkillInfoEvent(argument); },
            Bg_Skill_Item_MySkillSAComponent::kGroup);

    GameRunningData& model = *gm_->GetRunningData();
    mGettedSkillTypeList.clear();
    if (mIsExpedition_) {
        mGettedSkillTypeList = gm_->mExpeditionGettedSkillIndexList_;
        auto& equipped = model.GetEquipedEquipents();
        // Gives -1 when the slot is missing, holds no item or its item has no attached skill; the
        // steps below skip a negative type.
        const auto attached = [&equipped](EquipGoodPos pos) {
            const auto it = equipped.find(pos);
            return it != equipped.end() && it->second && it->second->mAtachSkill_
                       ? static_cast<int>(it->second->mAtachSkill_->mSkillType_)
                       : -1;
        };
        const int left = attached(EquipGoodPos::eLeftSkill);
        const int right = attached(EquipGoodPos::eRightSkill);
        // The equipped types are taken out first so that they are not listed a second time. The
        // right one goes in before the left, which leaves the left in front: {7, 3, 9} with left 3
        // and right 5 becomes {7, 9}, {5, 7, 9} and then {3, 5, 7, 9}.
        std::erase_if(mGettedSkillTypeList, [left, right](int t) { return t == left || t == right; });
        if (right >= 0) mGettedSkillTypeList.insert(mGettedSkillTypeList.begin(), right);
        if (left >= 0) mGettedSkillTypeList.insert(mGettedSkillTypeList.begin(), left);
    } else {
        for (const StageSkillType type : model.GetAllGettedStageSkillTypeList())
            mGettedSkillTypeList.push_back(static_cast<int>(type));
    }
    std::vector<std::shared_ptr<StageSkill>> skills;
    // One entry is pushed for each type, even if SkillOf finds none, so that positions keep
    // matching mGettedSkillTypeList.
    for (const int type : mGettedSkillTypeList) skills.push_back(SkillOf(type));
    BuildSkillCells<Bg_Skill_Item_MySkillSAComponent>(transform()->Find("Skills/Bg_Skill_Item_MySkill"),
                                                      Text_NoSkill ? Text_NoSkill->gameObject() : nullptr, skills);
}

std::shared_ptr<StageSkill> UI_Tips_MySkill::SkillOf(int type) const {
    if (!mIsExpedition_) return gm_->GetRunningData()->GetGettedStageSkillByType(static_cast<StageSkillType>(type));
    const auto it = gm_->ExpeditionAllGetSkillDic_.find(type);
    if (it != gm_->ExpeditionAllGetSkillDic_.end() && it->second) return it->second;
    // An expedition skill without an entry in the dictionary is built for this call and not
    // stored, so a later call builds another one.
    auto made = StageSkill::CreateStageSkill<StageSkill>(type);
    if (made) made->Init(15, type, 1, 0);
    return made;
}

void UI_Tips_MySkill::OnSkillInfoEvent(const std::string& argument) {
    int index = 0;
    // from_chars leaves index untouched on a failed parse, so the starting 0 is the result for
    // such a text.
    std::from_chars(argument.data(), argument.data() + argument.size(), index);
    if (!gm_ || index < 0 || index >= static_cast<int>(mGettedSkillTypeList.size())) return;
    if (const auto skill = SkillOf(mGettedSkillTypeList[static_cast<std::size_t>(index)]))
        ShowSkillDetail(transform(), *skill, *gm_->GetRunningData());
}

// The close button, the panel behind and the back key all end here; the flag lets only the first
// of them close the window.
void UI_Tips_MySkill::Leave() {
    if (left_) return;
    left_ = true;
    RefuseClicksUntilDestroyed();
    Close(true);
}

void UI_Tips_MySkill::OnDestroy() {
    // Ends the refusal begun in Leave. Without it, clicks could stay refused after the window has
    // gone.
    ClickRefusal::LetThrough();
    UI_Tips_MySkill_Generated::OnDestroy();
}

void UI_Tips_MySkill::Reflect(engine::TypeBuilder<UI_Tips_MySkill>& t) {
    t.Base<UI_WindowBase>();
}

ENGINE_REGISTER_TYPE(UI_Tips_MySkill);

}  // namespace game
