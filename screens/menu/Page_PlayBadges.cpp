// The play page's task, novice stage-award and sign-in badges.
#include "controller/GameManager.h"
#include "framework/Format.h"
#include "model/GameRunningData.h"
#include "model/items/BaseItemData.h"
#include "model/items/TableLinks.h"
#include "model/records/StageAward.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/ScreenControls.h"
#include "screens/menu/Page_PlaySAComponent.h"
#include "ui/UI_WindowBase.h"

#include <algorithm>

namespace game {

namespace {

// Serves both the daily and the weekly tasks: one unclaimed task whose count has reached its goal
// is enough, and an empty dictionary gives false.
template <class Dic>
bool AnyReadyToClaim(const Dic& tasks) {
    for (const auto& [type, task] : tasks)
        if (!task.mGotTag_ && task.mAchiveCount_ >= task.mGoalCount_) return true;
    return false;
}

}  // namespace

void Page_PlaySAComponent::CheckTaskTips() {
    GameManager* gm = GM();
    if (!gm) return;
    const int active = gm->mDailyTaskActiveValue;
    // A negative activity value hides the button and returns early, so the two marks below keep
    // their last state.
    if (active < 0) {
        UI_WindowBase::SetShown(Btn_Task, false);
        return;
    }
    UI_WindowBase::SetShown(Btn_Task, true);
    GameRunningData& model = *gm->GetRunningData();
    const std::vector<int>& taken = gm->GetDailyTaskRewardedIndexes();
    const auto& awards = model.GetDailyExpAwardList();
    // The first award in list order that was not taken yet decides: with indexes 0 and 1 taken,
    // the award of index 2 is compared.
    const auto next = std::find_if(awards.begin(), awards.end(), [&taken](const DailyExpAward& award) {
        return std::find(taken.begin(), taken.end(), award.mIndex_) == taken.end();
    });
    bool claimable = false;
    // With 35 points against a need of 40 this fails and the daily tasks are asked, then the
    // weekly ones. Once the awards are all taken, `next` is the end and only the weekly tasks
    // still count.
    if (next != awards.end() && active >= next->mNeedExp_)
        claimable = true;
    else if (next != awards.end() && AnyReadyToClaim(model.GetDailyTaskDic()))
        claimable = true;
    else
        claimable = AnyReadyToClaim(model.GetWeekTaskData());
    UI_WindowBase::SetShown(Bg_Task_CanClaim, claimable);
    UI_WindowBase::SetShown(Mark_Hint_Task, claimable);
}

void Page_PlaySAComponent::CheckMainTaskTips() {
    GameManager* gm = GM();
    if (!gm) return;
    // The label's text is the format string and is overwritten below, so it is read once, before
    // the first SetText; a later read would return an already filled text without its
    // placeholders.
    if (!mStageCompleteStrRead) {
        mStageCompleteStrRead = true;
        if (Text_StageComplete_TaskNovice) StageCompleteStr = Text_StageComplete_TaskNovice->text();
    }
    GameRunningData& model = *gm->GetRunningData();
    const int stage = model.mAchieveStage_;
    const int wave = model.mAchieveWave_;
    bool badge = false;
    std::shared_ptr<StageAward> current;
    for (const auto& award : model.GetStageAwardList()) {
        if (!award) continue;
        // An award for stage 2, wave 10 is reached at stage 2 from wave 10 on, and at stage 3 with
        // whatever wave.
        const bool reached = award->mStage_ < stage || (award->mStage_ == stage && wave >= award->mWave_);
        if (reached && !award->mGotTag_) badge = true;
        // The first unclaimed main award becomes the one shown and ends the search, so awards
        // behind it do not light the badge. The badge test stands before the break so that this
        // award itself still counts.
        if (!award->mGotTag_ && award->mMainTag_) {
            current = award;
            break;
        }
    }
    UI_WindowBase::SetShown(Mark_Hint_TaskNovice_Reward, badge);
    UI_WindowBase::SetShown(Text_StageComplete_TaskNovice, current != nullptr);
    UI_WindowBase::SetShown(Text_StageComplete_Over, current == nullptr);
    UI_WindowBase::SetShown(BgYellow, current != nullptr);
    UI_WindowBase::SetShown(BgComingSoon, current == nullptr);
    if (!current) return;
    if (Text_StageComplete_TaskNovice)
        Text_StageComplete_TaskNovice->SetText(Format(StageCompleteStr, current->mStage_ + 1, current->mWave_));
    // Only the first item of the award is shown; an award without items keeps the previous name
    // and icon.
    if (current->mAwardList_.empty()) return;
    const auto& [table, row, count] = current->mAwardList_.front();
    const auto item = model.CreateBaseItem(table, row, count, 1, 0);
    if (!item) {
        engine::Log::Warning("[Page_Play] the novice award of stage " + std::to_string(current->mStage_) +
                             " names no item");
        return;
    }
    if (Text_TaskNoticeRewardName) Text_TaskNoticeRewardName->SetText(item->mName_());
    // The panel may be gone by the time the icon arrives.
    item->GetIcon([icon = Icon_TaskNoticeReward](engine::Sprite* sprite) {
        if (icon) icon->SetSprite(engine::Ref<engine::Sprite>(sprite));
    });
}

void Page_PlaySAComponent::CheckNewComerSign() {
    GameManager* gm = GM();
    if (!gm) return;
    // Read only while the list is empty. Later calls reuse it, and a missing row is looked up and
    // logged again at the next call.
    if (mGrandSignDays.empty()) {
        const VornGameData tables = BaseItemData::GetVornData();
        const int row = gm->mSignNewComerOverTag ? 1 : 0;
        if (row < tables.GetGameDataCount(VornGameDataId::GD_TYPE_DailyLogin)) {
            ForEachLink(tables, VornGameDataId::GD_TYPE_DailyLogin, row, [this](int, int, const std::vector<int>& v) {
                if (v.size() >= 3 && v[2] > 0) mGrandSignDays.push_back(v[2]);
            });
        } else {
            engine::Log::Warning("[Page_Play] the sign-in table 54 has no row " + std::to_string(row));
        }
    }
    bool unclaimed = false;
    // Bit p belongs to the position in the list, not to the day: with days {7, 14}, 8 signed days
    // and bits 1, day 7 is claimed and day 14 not reached. The limit of 31 keeps the shift inside
    // the positive bits of an int.
    for (std::size_t p = 0; p < mGrandSignDays.size() && p < 31; ++p) {
        if (gm->mSignedDays >= mGrandSignDays[p] && (gm->mSignGetGrandRewardBitNum & (1 << p)) == 0) {
            unclaimed = true;
            break;
        }
    }
    // Monday is bit 0 … Sunday bit 6.
    const int weekday = (engine::Clock::LocalNow().dayOfWeek + 6) % 7;
    // Wednesday is 3 in a week counted from Sunday, which makes bit 2 and the mask 4.
    const bool signedToday = (gm->mSignBitNum & (1 << weekday)) != 0;
    const bool show = !signedToday || unclaimed;
    UI_WindowBase::SetShown(Btn_DailyReward, show);
    UI_WindowBase::SetShown(Mark_Hint_DailyReward, show);
}

}  // namespace game
