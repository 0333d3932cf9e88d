/*
 * Draws a PvP rank tier and handles its claim. InitUI takes the current score, then sets the claim
 * state and the reward icons; it runs from Start and from each later SetData. OnClaim grants
 * through the base class, then marks, saves and announces the change.
 */
#include "ui/widgets/PvpRankRewardCell.h"

#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/links/IGameManager.h"
#include "ui/widgets/WidgetSupport.h"

#include <string>

namespace game {

void PvpRankRewardCell::SetData(const std::shared_ptr<IPvpRankScoreData>& record) {
    mData = record;
    if (isStart) InitUI();
}

void PvpRankRewardCell::Start() {
    isStart = true;
    InitUI();
    if (Btn_Claim) Btn_Claim->onClick().AddListener([this] { OnClaim(); });
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->RegisterRefreshEvent(
            gameObject(),
            [this](const std::string&) {
                // Only reached tiers not yet marked change their look; the record itself is not
                // marked here.
                if (mData && !mData->GetGotTag() && mData->GetNeedScore() <= mCurScore) ChangeUIAfterGetRewards(*this);
            },
            RefreshGroups::kPVP_GetAllRankRewards);
}

void PvpRankRewardCell::InitUI() {
    if (!mData) return;
    // This copy must precede RefreshTaskUI, which compares it with the needed score. OnClaim uses
    // it too, so it is as fresh as the last InitUI.
    mCurScore = GameController().mPvpRankScore();
    RefreshTaskUI();
    RefreshTaskRewards(mData->GetAwardList(), RewardList ? RewardList->transform() : nullptr);
}

void PvpRankRewardCell::RefreshTaskUI() {
    WidgetSupport::SetText(Text_Score.get(), std::to_string(mData->GetNeedScore()));
    WidgetSupport::SetText(Text_RewardTips.get(), mData->GetName());
    // An equal score counts: 500 reaches a tier that needs 500.
    ShowClaimState(*this, mData->GetGotTag(), mCurScore >= mData->GetNeedScore());
}

// GrantAwards stands last in the condition, so its dialog opens only after the other checks pass.
void PvpRankRewardCell::OnClaim() {
    // A second tap, or one on a tier not reached, grants nothing.
    if (!mData || mData->GetGotTag() || mData->GetNeedScore() > mCurScore || !GrantAwards("gem_PvpRankReward")) return;
    mData->SetGotTag(true);
    GameController().SaveOtherInfo(true, false);
    GameController().Sync();
    ChangeUIAfterGetRewards(*this);
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->InvokeRefreshEvent("", RefreshGroups::kPVP_RefreshRankScoreInfo);
}

void PvpRankRewardCell::Reflect(engine::TypeBuilder<PvpRankRewardCell>& t) {
    t.Base<engine::RecyclingCellView>();
}

ENGINE_REGISTER_TYPE(PvpRankRewardCell);

}  // namespace game
