/*
 * Runs the illegal-zone board by setting up a RankBoardView and letting it draw the own row and
 * the list. Start fixes the board's settings, registers the own-row refresh, draws that row once
 * and then shows the list, whose rows are filled through a callback. OnDestroy takes the refresh
 * registration back.
 */
#include "screens/social/LeaderboardSAComponent.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "screens/ScreenControls.h"
#include "screens/social/Btn_RankBg_IllegalZoneSAComponent.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"

namespace game {

void LeaderboardSAComponent::Start() {
    LeaderboardSAComponent_Generated::Start();
    // The binding and the settings below must be in place before the refresh and ShowList calls
    // that work on the board.
    mBoard_.Bind(RankOwnRow::Of(*this));
    mBoard_.mRankIndex_ = kRankIndex;
    mBoard_.mRankType_ = RankBoard::RT_IllegalZone;
    mBoard_.mCompareMonthCard_ = false;
    mBoard_.mList_.mInitItemNum_ = 8;
    // The callback captures this and is registered under this game object, the same key OnDestroy
    // uses to remove it.
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string&) { RefreshSelfRank(); }, RefreshGroups::kRefreshSelfRank);
    if (Bg_RankMe) Bg_RankMe->onClick().AddListener([] { RankBoardView::OpenOwnProfile(0); });
    // The layout's own row is hidden here and handed to ShowList further down.
    UI_WindowBase::SetShown(Btn_RankBg_IllegalZone, false);
    RankBoardView::ShowWarZone(Text_WarZone, true);
    // The rank source answers at once with failure: the own row comes from the local best.
    mBoard_.refreshSelfInfo(-1, nullptr);
    RefreshSelfRank();
    mBoard_.ShowList(Btn_RankBg_IllegalZone ? Btn_RankBg_IllegalZone->gameObject() : nullptr,
                     "UI/Ranking/Btn_RankBg_IllegalZone",
                     gameObject()->GetComponentInChildren<engine::ScrollRect>(true),
                     [](engine::GameObject& row, int rank, const RankingShowData* e, bool first) {
                         if (auto* r = row.GetComponent<Btn_RankBg_IllegalZoneSAComponent>())
                             r->InitInfo(rank, e, RankBoard::RT_IllegalZone, first);
                     });
}

void LeaderboardSAComponent::RefreshSelfRank() {
    mBoard_.RefreshSelfRank();
}

void LeaderboardSAComponent::OnDestroy() {
    // Asks first whether the manager still exists, as it may be gone during teardown.
    if (UI_Manager::IsInstantiated()) UI_Manager::GetInstance()->UnRegisterRefreshEvent(gameObject());
    LeaderboardSAComponent_Generated::OnDestroy();
}

void LeaderboardSAComponent::Reflect(engine::TypeBuilder<LeaderboardSAComponent>& t) {
    t.Base<engine::Behaviour>();
}

ENGINE_REGISTER_TYPE(LeaderboardSAComponent);

}  // namespace game
