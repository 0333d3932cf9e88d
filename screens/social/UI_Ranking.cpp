/*
 * Shows one leaderboard and, after the board of type RT_IllegalZone closes, may start the plane
 * lesson. The opener calls InitRankIndex, which turns the index into a choice, copies it to
 * mBoard_, draws the own row and builds the list; Init then wires the buttons. The two can run in
 * that order because neither needs the other's result. All ways of closing meet in CloseBoard, and
 * OnDestroy drops the refresh handler.
 */
#include "screens/social/UI_Ranking.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/items/ItemData.h"
#include "model/items/PlayerPlaneData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "screens/ScreenControls.h"
#include "screens/hangar/HangarStage.h"
#include "screens/social/Btn_RankBgSAComponent.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"
#include "ui/tutorial/UI_TutorManager.h"

namespace game {

namespace {

constexpr const char* kWindowName = WindowNames::kUI_Ranking;

}  // namespace

void UI_Ranking::Init() {
    if (Btn_Close) Btn_Close->onClick().AddListener([this] { CloseBoard(); });
    if (Panel) Panel->onClick().AddListener([this] { CloseBoard(); });
    if (Bg_RankMe) Bg_RankMe->onClick().AddListener([] { RankBoardView::OpenOwnProfile(0); });
    RegisterBackKey([this] { CloseBoard(); });
    // The layout's own row is handed to ShowList as an object and is not itself an entry, so it is
    // hidden.
    UI_WindowBase::SetShown(Btn_RankBg, false);
}

void UI_Ranking::InitRankIndex(int index) {
    // Called by the opener before the window's first frame: the children are bound, Init has not run.
    mBoard_.Bind(RankOwnRow::Of(*this));
    mChoice_ = RankBoard::ChoiceOf(index);
    // ShowList receives no index, type or wave count, so these fields must be set before the board
    // is drawn.
    mBoard_.mRankIndex_ = mChoice_.rankIndex;
    mBoard_.mRankType_ = mChoice_.rankType;
    mBoard_.mWaves_ = mChoice_.waves;
    RankBoardView::ShowWarZone(Text_WarZone, mChoice_.warZoneLabel);
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string&) { RefreshSelfRank(); }, RefreshGroups::kRefreshSelfRank);
    // The rank source answers at once with failure: the own row comes from the local best.
    mBoard_.refreshSelfInfo(-1, nullptr);
    RefreshSelfRank();
    // A local copy lets the row callback capture the type by value instead of the window.
    const RankBoard::RankType type = mChoice_.rankType;
    mBoard_.ShowList(Btn_RankBg ? Btn_RankBg->gameObject() : nullptr, "UI/Ranking/Btn_RankBg",
                     gameObject()->GetComponentInChildren<engine::ScrollRect>(true),
                     [type](engine::GameObject& row, int rank, const RankingShowData* e, bool first) {
                         if (auto* r = row.GetComponent<Btn_RankBgSAComponent>()) r->InitInfo(rank, e, type, first);
                     });
}

void UI_Ranking::RefreshSelfRank() {
    mBoard_.RefreshSelfRank();
}

void UI_Ranking::CloseBoard() {
    // The close button, the panel and the back key all lead here; only the first call removes the
    // window.
    if (mClosed_) return;
    mClosed_ = true;
    RefuseClicksUntilDestroyed();
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->RemoveWindowByName(kWindowName, true, 0);
}

// Static because it runs after the window is gone: it fetches everything anew and quietly stops at
// the first condition that fails.
void UI_Ranking::CheckPlaneUpgradeTutor() {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    const auto plane = model ? model->GetPlayerPlaneData() : nullptr;
    if (!plane || model->mRankLevel_ < plane->mLv_()) return;
    // Only a level the upgrade table has a row for.
    const auto cost = HangarStage::CostOfLevel(plane->mLv_());
    if (!cost || gm->mUpgradePlaneTag_ || gm->mNotCallForceTudor_) return;
    const auto material = model->GetStorageItemByType(ItemType::eMaterialPlane);
    // A missing material stack counts as 0. With a cost of 10 material, 9 in stock ends it here
    // whatever the gold.
    if ((material ? material->mCount_() : 0) < cost->material || model->GoldCount() < cost->gold) return;
    UI_Manager* ui = UI_Manager::GetInstance();
    // More than one window still open means the player is busy elsewhere, so no lesson starts and
    // the tag stays unset for a later try.
    if (!ui || ui->GetAllUIWindowCount() > 1) return;
    // Marked and saved before the lesson starts, so an interrupted lesson is not offered again.
    gm->mUpgradePlaneTag_ = true;
    gm->SaveOtherInfo(gm->mArchiveData_.get(), true, false);
    if (UI_TutorManager* tutor = UI_TutorManager::GetInstance()) tutor->RunTutorWithName("Plane");
}

void UI_Ranking::OnDestroy() {
    if (UI_Manager::IsInstantiated()) UI_Manager::GetInstance()->UnRegisterRefreshEvent(gameObject());
    if (mChoice_.rankType == RankBoard::RT_IllegalZone)
        if (GameManager* gm = LiveGameManager()) gm->PushActionDelaySeconds([] { CheckPlaneUpgradeTutor(); }, 0.2f);
    UI_Ranking_Generated::OnDestroy();
}

void UI_Ranking::Reflect(engine::TypeBuilder<UI_Ranking>& t) {
    t.Base<UI_WindowBase>();
}

ENGINE_REGISTER_TYPE(UI_Ranking);

}  // namespace game
