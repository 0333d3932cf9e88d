/*
 * Lets the player fill a row of slots from an offer of skills before an endless or honor-road
 * battle. LoadSkillList fills the cells, and OnSelect and OnUnSelect move skills between the cells
 * and the slots while mSelectedSkills_ keeps the picks. A reroll, paid with a ticket or a video,
 * goes through ChangeSkill and loads a new list. When the slots are full a short delay starts in
 * Update; unless a pick is taken back, it ends by handing the picks and the icon positions to the
 * manager's EndSelectSkill.
 */
#include "screens/modes/UI_Endless_SelectSkill.h"

#include "controller/GameManager.h"
#include "framework/Format.h"
#include "framework/sdk/TrackEventHelper.h"
#include "model/GameEnums.h"
#include "model/GameRunningData.h"
#include "model/items/StageSkill.h"
#include "model/records/DailyTaskType.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "screens/modes/ActivityShared.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_Window.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"
#include "ui/widgets/WidgetSupport.h"

#include <algorithm>

namespace game {
namespace {

// A null never matches, not even another null, so an empty slot cannot be taken for a chosen
// skill.
bool SameSkill(const std::shared_ptr<StageSkill>& a, const std::shared_ptr<StageSkill>& b) {
    return a && b && a->Equals(*b);
}

bool Contains(const UI_Endless_SelectSkill::SkillList& list, const std::shared_ptr<StageSkill>& skill) {
    return std::any_of(list.begin(), list.end(), [&](const auto& s) { return SameSkill(s, skill); });
}

// Clones of the template, each shown under the template's parent.
template <class T>
T* CloneOf(T* prototype) {
    // Returns null when the template is missing, the copy fails or the copy lacks the component;
    // callers test for it.
    if (!prototype) return nullptr;
    engine::GameObject* clone = engine::Object::Instantiate(prototype->gameObject(), prototype->transform()->parent());
    if (!clone) return nullptr;
    clone->transform()->SetLocalScale({1, 1, 1});
    clone->SetActive(true);
    return clone->GetComponent<T>();
}

}  // namespace

bool UI_Endless_SelectSkill::IsHonorRoad() const {
    return mGm && mGm->GetGameModeType() == GameModeType::eHonorRoadMode;
}

// IsHonorRoad is tested first and already proves mGm is not null, so the calls after it need no
// test of their own.
bool UI_Endless_SelectSkill::IsFixedOffer() const {
    return IsHonorRoad() && mGm->GetHonorRoadCompleteLevelNum() <= kFixedOfferLevels && !mGm->mNotCallForceTudor_;
}

// Builds the slots, keeps the label templates and loads the first offer. The order matters:
// RefreshLabel formats from the stored templates, so they are read before it first writes to the
// labels.
void UI_Endless_SelectSkill::Init() {
    mGm = GameManager::GetInstance();
    RefreshMovieTicket();
    UI_Manager* ui = UI_Manager::IsInstantiated() ? UI_Manager::GetInstance() : nullptr;
    if (ui)
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string&) { RefreshMovieTicket(); }, RefreshGroups::kRefreshMovieTicket);
    if (Btn_MySkill)
        Btn_MySkill->onClick().AddListener([this] {
            if (mGm) mGm->CreatePopUp(WindowNames::kUI_Tips_MySkill);
        });
    UI_WindowBase::SetShown(Icon_Silver.get(), false);
    UI_WindowBase::SetShown(Icon_Gold.get(), false);
    UI_WindowBase::SetShown(Btn_Video.get(), true);
    if (Btn_Video) Btn_Video->onClick().AddListener([this] { OnVideoClicked(); });
    if (Btn_VideoTicket) Btn_VideoTicket->onClick().AddListener([this] { OnTicketClicked(); });

    // Update compares against this frame number to wait until the slots have been laid out.
    posesFrame_ = engine::Time::frameCount();
    if (Selected_Pos_Item) {
        // The slot template is hidden and only its clones are used, one per pick the player has to
        // make.
        UI_WindowBase::SetShown(Selected_Pos_Item, false);
        for (int i = 0; i < mSelectPosCount; ++i)
            if (auto* slot = CloneOf(Selected_Pos_Item.get())) mSkillPoses_.push_back(slot);
    }
    if (engine::GameObject* label = engine::GameObject::Find("Text_SelectedSkill"))
        mSelectLabel_ = engine::Ref<engine::Text>(label->GetComponent<engine::Text>());
    mSelectText_ = WidgetSupport::LabelFormat(mSelectLabel_.get());
    mTimeText_ = WidgetSupport::LabelFormat(Text_Time.get());

    LoadSkillList(1);
    RefreshLabel();
    if (ui)
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string&) { RefreshVideoAdShow(); }, RefreshGroups::kRefreshShow_AD);
    RefreshVideoAdShow();
}

void UI_Endless_SelectSkill::RefreshMovieTicket() {
    GameRunningData* model = mGm ? mGm->GetRunningData() : nullptr;
    if (!model || !Text_VideoTicket_Count) return;
    Text_VideoTicket_Count->SetText(MovieTicketCountText(model->GetMovieTicketCount()));
}

void UI_Endless_SelectSkill::RefreshVideoAdShow() {
    GameRunningData* model = mGm ? mGm->GetRunningData() : nullptr;
    // Without running data the count falls to 0, so the buttons are drawn as if the player had no
    // ticket.
    const int count = model ? model->GetMovieTicketCount() : 0;
    ShowVideoOrTicket(Icon_Video.get(), Icon_VideoTicket1.get(), Text_VideoTicket_Num.get(), count);
}

// Takes the offer from the first source that applies: the fixed early honor-road list, the list
// saved for this tag, or a new draw. Tag 1 is the opening offer and tag 2 the one after a reroll;
// any other tag is neither restored nor saved.
void UI_Endless_SelectSkill::LoadSkillList(int tag) {
    GameRunningData* model = mGm ? mGm->GetRunningData() : nullptr;
    if (!model) return;
    const std::vector<int>* saved = tag == 1   ? &mGm->mEndlessRandSkillIndexList1_
                                    : tag == 2 ? &mGm->mEndlessRandSkillIndexList2_
                                               : nullptr;
    if (IsFixedOffer()) {
        mSkillList_ = model->GetFixStageSkillInHonorRoad(kOfferSize);
    } else if (setLocalSkillTag && saved && saved->size() == kOfferSize) {
        mSkillList_.clear();
        for (int row : *saved) {
            auto skill = StageSkill::CreateStageSkill<StageSkill>(row);
            if (!skill) continue;
            skill->Init(15, row, 0, 0);
            mSkillList_.push_back(std::move(skill));
        }
    } else {
        mSkillList_ = model->GetAvailableStageSkillInEndless(kOfferSize, mSelectedSkills_, false);
    }
    if (Bg_Endless_Skill_Item) UI_WindowBase::SetShown(Bg_Endless_Skill_Item, false);
    const bool honor = IsHonorRoad();
    for (std::size_t i = 0; i < mSkillList_.size(); ++i) {
        // Cells are cloned only when there are more skills than cells. A reroll with as many
        // skills as before fills the same cells again.
        if (i >= mAllSkillItems_.size()) {
            Bg_Endless_Skill_ItemSAComponent* cell = CloneOf(Bg_Endless_Skill_Item.get());
            if (!cell) break;
            mAllSkillItems_.push_back(cell);
        }
        const auto& skill = mSkillList_[i];
        mAllSkillItems_[i]->InitWith(
            skill, [this](Bg_Endless_Skill_ItemSAComponent* c) { return OnSelect(c); },
            [this](Bg_Endless_Skill_ItemSAComponent* c) { return OnUnSelect(c); },
            !honor && Contains(mSelectedSkills_, skill));
    }
    SaveRandSkill(tag);
}

// Stores the offer for its tag in endless mode only, so that LoadSkillList can restore it. The
// number kept for each skill is the one passed back as its row.
void UI_Endless_SelectSkill::SaveRandSkill(int tag) {
    if (!mGm || mGm->GetGameModeType() != GameModeType::eEndlessMode) return;
    std::vector<int>* saved = tag == 1   ? &mGm->mEndlessRandSkillIndexList1_
                              : tag == 2 ? &mGm->mEndlessRandSkillIndexList2_
                                         : nullptr;
    // A full list is left as it is, so an offer that was just restored is not written and saved
    // again.
    if (!saved || saved->size() == kOfferSize) return;
    saved->clear();
    for (const auto& skill : mSkillList_)
        if (skill) saved->push_back(static_cast<int>(skill->mSkillType_));
    mGm->SaveBattleDetailData(mGm->mArchiveData_.get(), true);
    mGm->SaveBattleData(mGm->mArchiveData_.get(), true);
}

void UI_Endless_SelectSkill::RefreshLabel() {
    // The slots still empty: with 4 slots and 1 pick the label is given 3.
    const int left = mSelectPosCount - static_cast<int>(mSelectedSkills_.size());
    if (mSelectLabel_) mSelectLabel_->SetText(Format(mSelectText_, left));
    if (Text_Time) Text_Time->SetText(Format(mTimeText_, mRemaindReRandomTimes));
}

// Puts the cell's skill into the first empty slot and returns whether it was accepted. It refuses
// once the window is closing, when no slot is free and, outside the honor road, when the skill is
// already picked.
bool UI_Endless_SelectSkill::OnSelect(Bg_Endless_Skill_ItemSAComponent* skillItem) {
    if (!skillItem || !skillItem->SkillData() || closed_) return false;
    if (!IsHonorRoad() && Contains(mSelectedSkills_, skillItem->SkillData())) return false;
    const auto free = std::find_if(mSkillPoses_.begin(), mSkillPoses_.end(), [](auto* s) { return !s->SkillData(); });
    if (free == mSkillPoses_.end()) return false;
    (*free)->Select(*skillItem, [this] {
        // Counts the picks when the callback runs, not when it is created. The new skill is pushed
        // only after Select returns, so a callback run inside Select would not yet count it.
        if (static_cast<int>(mSelectedSkills_.size()) == mSelectPosCount) SetCheckClose(true);
    });
    mSelectedSkills_.push_back(skillItem->SkillData());
    RefreshLabel();
    return true;
}

// Takes a pick back from its slot and from mSelectedSkills_, which have to stay in step because
// the label and the close test count the list while OnSelect looks for empty slots.
bool UI_Endless_SelectSkill::OnUnSelect(Bg_Endless_Skill_ItemSAComponent* skillItem) {
    const std::shared_ptr<StageSkill> skill = skillItem ? skillItem->SkillData() : nullptr;
    if (!skill || closed_ || !Contains(mSelectedSkills_, skill)) return false;
    const auto slot = std::find_if(mSkillPoses_.begin(), mSkillPoses_.end(), [&](auto* s) {
        // The tag tells apart two picks of the same skill. UnSelect comes last in the condition,
        // so only a matching slot is asked, and if it refuses the search goes on.
        return SameSkill(s->SkillData(), skill) && s->SkillData()->mTag_ == skill->mTag_ && s->UnSelect();
    });
    if (slot == mSkillPoses_.end()) return false;
    const auto chosen = std::find_if(mSelectedSkills_.begin(), mSelectedSkills_.end(),
                                     [&](const auto& s) { return SameSkill(s, skill) && s->mTag_ == skill->mTag_; });
    if (chosen != mSelectedSkills_.end()) mSelectedSkills_.erase(chosen);
    RefreshLabel();
    // A pending close would otherwise start the battle with three skills.
    if (isCheckClose_) {
        isCheckClose_ = false;
        EnableRerollButtons(true);
        UI_WindowBase::SetShown(Btn_Video.get(), true);
        UI_WindowBase::SetShown(Btn_VideoTicket.get(), true);
    }
    return true;
}

// Starts the closing delay from zero and hides the reroll buttons, so no reroll can begin during
// it. Passing false only clears the flag; OnUnSelect brings the buttons back itself.
void UI_Endless_SelectSkill::SetCheckClose(bool on) {
    isCheckClose_ = on;
    if (!on) return;
    checkCloseTime_ = 0;
    UI_WindowBase::SetShown(Btn_Video.get(), false);
    UI_WindowBase::SetShown(Btn_VideoTicket.get(), false);
}

void UI_Endless_SelectSkill::EnableRerollButtons(bool on) {
    if (Btn_Video) Btn_Video->SetInteractable(on);
    if (Btn_VideoTicket) Btn_VideoTicket->SetInteractable(on);
}

// Rerolls with a ticket if the player has one and shows a video only otherwise. The reroll limit
// is checked first, so neither is used up for nothing.
void UI_Endless_SelectSkill::OnVideoClicked() {
    GameRunningData* model = mGm ? mGm->GetRunningData() : nullptr;
    if (!model) return;
    if (mRemaindReRandomTimes < 1) {
        model->ShowTips(kNoRerollTip, false, "");
        return;
    }
    if (model->GetMovieTicketCount() >= 1) {
        model->ConsumeMovieTicket(1, "consume_MovieTicket");
        ChangeSkill(false);
        return;
    }
    // Blocked before the video is asked for, so a second press cannot start another; if no video
    // is ready, the button is freed again below.
    if (Btn_Video) Btn_Video->SetInteractable(false);
    if (!RewardedVideo::IsReady()) {
        model->ShowTips(kNoVideoTip, false, "");
        if (Btn_Video) Btn_Video->SetInteractable(true);
        return;
    }
    // Cleared before Show, because OnVideoDone sets it back to true. Cleared afterwards, it could
    // undo a callback that had already run.
    mGm->mNeedShowPauseUIWhenLoseFocus_ = false;
    video_.Show([this] { OnVideoDone(true); }, [this] { OnVideoDone(false); });
    if (IsHonorRoad())
        TrackEventHelper::TrackEvent("click_proving_video", "");
    else
        TrackEventHelper::TrackRewardVideo("endless_refresh_skills");
}

// Both outcomes arrive here. The reroll needs a reward and an open window, but the pause flag and
// the buttons are restored in either case.
void UI_Endless_SelectSkill::OnVideoDone(bool rewarded) {
    if (rewarded && !closed_) ChangeSkill(true);
    if (mGm) mGm->mNeedShowPauseUIWhenLoseFocus_ = true;
    EnableRerollButtons(true);
}

void UI_Endless_SelectSkill::OnTicketClicked() {
    GameRunningData* model = mGm ? mGm->GetRunningData() : nullptr;
    if (!model) return;
    if (model->GetMovieTicketCount() < 1) {
        model->ShowTips(kNoTicketTip, false, "");
        return;
    }
    // Tested before the ticket is spent, because ChangeSkill returns without a word when no reroll
    // is left.
    if (mRemaindReRandomTimes < 1) {
        model->ShowTips(kNoRerollTip, false, "");
        return;
    }
    model->ConsumeMovieTicket(1, "consume_MovieTicket");
    ChangeSkill(false);
}

// Uses up one reroll and loads the second offer. The picks made so far stay in their slots, and a
// new draw is given them as input.
void UI_Endless_SelectSkill::ChangeSkill(bool byVideo) {
    GameRunningData* model = mGm ? mGm->GetRunningData() : nullptr;
    if (!model || mRemaindReRandomTimes < 1) return;
    // The ticket spend counts its own watched ad.
    if (byVideo) model->UpdateDailyTaskByType(DailyTaskType::eWatchAD, 1);
    --mRemaindReRandomTimes;
    RefreshLabel();
    LoadSkillList(2);
    mGm->SaveOtherInfo(mGm->mArchiveData_.get(), false, false);
}

// Does three separate jobs: records the slot positions once, reports the first time the video
// button is visible, and runs the closing delay.
void UI_Endless_SelectSkill::Update() {
    if (!posesRecorded_ && !mSkillPoses_.empty() && engine::Time::frameCount() > posesFrame_) {
        // The slots' row lays them out in the render step of the frame they are made in, after this Update.
        posesRecorded_ = true;
        for (auto* slot : mSkillPoses_) {
            // A slot without an icon gives its own position, so the lists still get one entry per
            // slot.
            engine::Transform* icon = slot->Icon_Skill ? slot->Icon_Skill->transform() : slot->transform();
            mIconPoss_.push_back(icon->position());
            mIconRotations_.push_back(icon->rotation());
        }
    }
    if (!mIsShowBtnVideo_ && Btn_Video && Btn_Video->gameObject()->activeInHierarchy()) {
        mIsShowBtnVideo_ = true;
        TrackEventHelper::TrackEvent(IsHonorRoad() ? "show_proving_video" : "endless_skilvideo_show", "");
    }
    if (!isCheckClose_ || closed_) return;
    // Unscaled time lets the delay run out even when the game's time scale is zero.
    checkCloseTime_ += static_cast<float>(engine::Time::unscaledDeltaTime());
    if (checkCloseTime_ <= kCloseDelay) return;
    isCheckClose_ = false;
    // Set before the hand-over, so later selections and a late video reward are ignored and this
    // block runs once.
    closed_ = true;
    video_.Cancel();
    // Started on the manager and not on this window, which is on its way out from the next line
    // on.
    if (mGm) mGm->StartCoroutine(mGm->EndSelectSkill(mSelectedSkills_, mIconPoss_, mIconRotations_));
    if (auto* window = GetComponent<UI_Window>()) window->RunOutAction();
}

void UI_Endless_SelectSkill::OnDestroy() {
    // The video callbacks and the refresh handlers capture this window, so they are dropped before
    // it goes.
    video_.Cancel();
    if (UI_Manager::IsInstantiated()) UI_Manager::GetInstance()->UnRegisterRefreshEvent(gameObject());
    UI_Endless_SelectSkill_Generated::OnDestroy();
}

ENGINE_REGISTER_TYPE(UI_Endless_SelectSkill);

}  // namespace game
