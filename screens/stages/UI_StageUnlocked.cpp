/*
 * Fills the new chapter's window from the game manager's current stage index, which Init reads
 * once and keeps for the whole life of the window. The title number, description, skill rows,
 * one-time events and the flag set on closing all follow from that copy. The rows are numbered by
 * their place in mLockedSkills, and the skill group's refresh event brings such a number back as
 * text, so the list must keep its order while the window is open.
 */
#include "screens/stages/UI_StageUnlocked.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/items/StageSkill.h"
#include "model/records/StageData.h"
#include "platform/engine/Object.h"
#include "screens/ScreenControls.h"
#include "screens/battle/SkillIconCell.h"
#include "screens/stages/Bg_NewSkill_ItemSAComponent.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/WindowNames.h"
#include "ui/widgets/WidgetSupport.h"

#include <array>
#include <charconv>

namespace game {

namespace {

constexpr const char* kWindowName = WindowNames::kUI_StageUnlocked;
constexpr const char* kSkillGroup = RefreshGroups::kStageUnlocked_Skill_Info_Show;
constexpr const char* kDetailPanel = "StageUnlocked_Item_Desc";

struct ChapterEvent {
    int index;
    const char* event;
};
// The keys are zero-based stage indices, one below the chapter number on screen: index 1 is shown
// as 2 and sends the Chapter2Open event.
constexpr std::array<ChapterEvent, 4> kChapterEvents{{{1, "FirstTime28_1_Chapter2Open"},
                                                      {2, "FirstTime97_2_Chapter3Open"},
                                                      {3, "FirstTime125_4_Chapter4Open"},
                                                      {4, "FirstTime148_4_Chapter5Open"}}};

void MoveDown(engine::Component* c, float by) {
    if (!c) return;
    engine::Vector3 p = c->transform()->localPosition();
    p.y -= by;
    c->transform()->SetLocalPosition(p);
}

}  // namespace

void UI_StageUnlocked::Init() {
    mGm_ = LiveGameManager();
    if (!mGm_) return;
    // Kept as a copy, so closing acts on the chapter that was shown even if the manager's current
    // stage has moved on by then.
    mIndex_ = mGm_->mCurrentStageIndex_;
    if (NimboSdk::Instance().HasNotch()) {
        MoveDown(Text_NewStage.get(), mGm_->mNotchAdaptY_);
        if (Title) MoveDown(Title->transform(), mGm_->mNotchAdaptY_);
    }
    if (mIndex_ == 1) NimboSdk::Instance().TrackEvent("First_Level20", "teach,Lead2_Open_1");
    // The label's own designed text serves as the format, and the index becomes one-based here:
    // index 4 is shown as 5.
    if (Text_NewStage) Text_NewStage->SetText(ScreenControls::FormatOne(Text_NewStage->text(), mIndex_ + 1));
    if (const StageData* stage = mGm_->GetRunningData()->GetStageData(mIndex_); stage && Text_StageDesc)
        Text_StageDesc->SetText(stage->mDescription_());
    mLockedSkills = mGm_->getUnluckStageSkills(mIndex_);
    if (engine::Transform* templ = transform()->Find("SkillList/Bg_NewSkill_Item")) {
        for (std::size_t k = 0; k < mLockedSkills.size(); ++k) {
            // The first skill takes the template itself and the others take clones, so three
            // skills need two clones. Clones copy a row that is already filled, which is why
            // mIndex and Show have to be applied to them as well.
            engine::GameObject* go =
                k == 0 ? templ->gameObject() : engine::Object::Instantiate(templ->gameObject(), templ->parent());
            if (auto* cell = go->GetComponent<Bg_NewSkill_ItemSAComponent>()) {
                cell->mIndex = static_cast<int>(k);
                cell->Show(mLockedSkills[k]);
            }
        }
    }
    if (Btn_Close) Btn_Close->onClick().AddListener([this] { CloseWindow(); });
    RegisterBackKey([this] { CloseWindow(); });
    WireSkillDetailClose(transform(), kDetailPanel);
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string& a) { OnSkillInfoEvent(a); }, kSkillGroup);
    // An index outside the table, such as 0 or 5, matches no entry and sends nothing.
    for (const ChapterEvent& e : kChapterEvents)
        if (e.index == mIndex_) mGm_->DoFirstTimeDotLogic(e.event);
}

void UI_StageUnlocked::OnSkillInfoEvent(const std::string& argument) {
    int index = -1;
    const auto [end, ec] = std::from_chars(argument.data(), argument.data() + argument.size(), index);
    // The number must take up the whole text: "2" passes, "2x" stops before its end, an empty text
    // gives an error, and so does a number too large for int.
    if (ec != std::errc() || end != argument.data() + argument.size()) return;
    if (index < 0 || index >= static_cast<int>(mLockedSkills.size()) || !mGm_) return;
    if (const auto& skill = mLockedSkills[static_cast<std::size_t>(index)])
        ShowSkillDetail(transform(), *skill, *mGm_->GetRunningData(), kDetailPanel);
}

void UI_StageUnlocked::CloseWindow() {
    // The button and the back key both lead here, so the flag lets the first call through and
    // drops later ones.
    if (closing_) return;
    closing_ = true;
    if (mGm_) {
        RefuseClicksUntilDestroyed();
        // Set for the chapters shown as 3 and 4, before the window is removed, so the flag is
        // already up for whatever runs on removal.
        if (mIndex_ == 2 || mIndex_ == 3) mGm_->mReadyShowEquipSupplyTag = true;
    }
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->RemoveWindowByName(WidgetSupport::kPopUp, kWindowName, true);
}

void UI_StageUnlocked::Reflect(engine::TypeBuilder<UI_StageUnlocked>& t) {
    t.Base<UI_WindowBase>();
}

}  // namespace game

ENGINE_REGISTER_TYPE(game::UI_StageUnlocked)
