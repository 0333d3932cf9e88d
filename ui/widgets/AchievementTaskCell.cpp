/*
 * Shows one stage award and lets the player claim it. Start keeps the tip template, draws the cell
 * and connects the claim button and a group refresh event; later SetData calls redraw it. InitUI
 * copies the player's progress into the cell, and IsReached compares the award with that copy. A
 * claim grants the awards, marks and saves the record, reports the items and then tells other
 * listeners to refresh.
 */
#include "ui/widgets/AchievementTaskCell.h"

#include "framework/Format.h"
#include "framework/sdk/NimboSdk.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/links/IGameManager.h"
#include "ui/links/IGameRunningData.h"
#include "ui/widgets/WidgetSupport.h"

namespace game {

void AchievementTaskCell::SetData(const std::shared_ptr<IStageAward>& record) {
    mData = record;
    if (isStart) InitUI();
}

void AchievementTaskCell::Start() {
    isStart = true;
    // Must precede InitUI, which overwrites the label that holds the template.
    Text_RewardTips_str = Text_RewardTips ? Text_RewardTips->text() : std::string();
    InitUI();
    if (Btn_Claim) Btn_Claim->onClick().AddListener([this] { OnClaim(); });
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->RegisterRefreshEvent(
            gameObject(),
            [this](const std::string&) {
                // This event only switches the look of a cell that is unclaimed, not locked and
                // reached; it grants nothing itself.
                if (mData && !mData->GetGotTag() && mData->GetLockIndex() == -1 && IsReached())
                    ChangeUIAfterGetRewards(*this);
            },
            RefreshGroups::kTask_GetAllAchievement);
}

void AchievementTaskCell::InitUI() {
    if (!mData) return;
    // IsReached uses these copies, so they must be set before RefreshTaskUI and stay as they are
    // until the next InitUI.
    mAchievedStage = RunningData().mAchieveStage();
    mAchievedWave = RunningData().mAchieveWave();
    RefreshTaskUI();
    RefreshTaskRewards(mData->GetAwardList(), RewardList ? RewardList->transform() : nullptr);
}

bool AchievementTaskCell::IsReached() const {
    // Stage decides first and wave only on a tie: with progress at stage 3, wave 5, an award at
    // 2/9 or 3/5 is reached, but 3/6 is not.
    return mData && (mData->GetStage() < mAchievedStage ||
                     (mData->GetStage() == mAchievedStage && mData->GetWave() <= mAchievedWave));
}

void AchievementTaskCell::RefreshTaskUI() {
    // Stages count from 0 in the data and from 1 on screen, so stage 0, wave 5 reads "1-5".
    const int stage = mData->GetStage() + 1;
    WidgetSupport::SetText(Text_LevelNum.get(), Format("{0}-{1}", stage, mData->GetWave()));
    WidgetSupport::SetText(Text_RewardTips.get(), Format(Text_RewardTips_str, stage, mData->GetWave()));
    const bool claimed = mData->GetGotTag();
    const bool reached = IsReached();
    ShowClaimState(*this, claimed, reached);
    UI_WindowBase::SetShown(Bg_Complete.get(), claimed || reached);
}

void AchievementTaskCell::OnClaim() {
    // Nothing is marked or saved unless the grant succeeds, so a failed claim leaves the record
    // unclaimed.
    if (!mData || !GrantAwards("gem_Task")) return;
    // The tag is set before the save so that the saved data includes the claim.
    mData->SetGotTag(true);
    GameController().SaveTaskData(true, false);
    GameController().Sync();
    for (const auto& award : mAwardList) {
        auto item = RecordAs<IItemData>(award);
        // Awards that are not plain items are left out of the reports below.
        if (!item || award->GetBaseItemType() != BaseItemType::eItem) continue;
        if (item->GetItemType() == ItemType::eDiamond)
            NimboSdk::Instance().TrackEvent("campaign_gems", "value," + std::to_string(item->GetCount()));
        GameController().GoodsChangeByTypeDoDot(static_cast<int>(item->GetItemType()), "local_main_task_reward",
                                                item->GetCount(), false);
    }
    ChangeUIAfterGetRewards(*this);
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->InvokeRefreshEvent("", RefreshGroups::kTask_RefreshMainTaskInfo);
}

void AchievementTaskCell::Reflect(engine::TypeBuilder<AchievementTaskCell>& t) {
    t.Base<engine::RecyclingCellView>();
}

ENGINE_REGISTER_TYPE(AchievementTaskCell);

}  // namespace game
