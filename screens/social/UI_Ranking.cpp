#include "screens/social/UI_Ranking.h"

#include "controller/GameManager.h"
#include "framework/localisation/Localizer.h"
#include "model/GameRunningData.h"
#include "persistence/config/Rankings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/ScreenControls.h"
#include "screens/modes/ActivityShared.h"
#include "ui/BackKeyControl.h"
#include "ui/UI_Manager.h"

namespace game {

namespace {

constexpr const char* kWindowName = "UI_Ranking";

GameManager* Gm() {
    return GameManager::IsInstantiated() ? GameManager::GetInstance() : nullptr;
}

// The war-zone label: shown with the player's zone, where the board allows it.
void ShowWarZone(const engine::Ref<engine::Text>& label, bool allowed) {
    GameManager* gm = Gm();
    const int warZone = gm ? gm->PlayerWarZoneID() : -1;
    ScreenControls::SetShown(label, allowed && warZone != -1);
    if (label && warZone != -1)
        label->SetText(ScreenControls::FormatOne(Localizer::Get("Text_WarZone") + " {0}", warZone));
}

}  // namespace

void UI_Ranking::Init() {
    if (Btn_Close) Btn_Close->onClick().AddListener([this] { CloseBoard(); });
    if (Panel) Panel->onClick().AddListener([this] { CloseBoard(); });
    if (BackKeyControl* back = BackKeyControl::GetInstance())
        back->registUIWindow(gameObject(), [this] { CloseBoard(); });
    ScreenControls::SetShown(Btn_RankBg, false);
}

void UI_Ranking::InitRankIndex(int index) {
    mChoice_ = RankBoard::ChoiceOf(index);
    mRankIndex_ = mChoice_.rankIndex;
    ShowWarZone(Text_WarZone, mChoice_.warZoneLabel);
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string&) { RefreshSelfRank(); }, "RefreshSelfRank");
    // The rank source answers at once with failure: the own row comes from the local best.
    RefreshSelfRank();
}

void UI_Ranking::RefreshSelfRank() {
    GameManager* gm = Gm();
    GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    if (!model) return;
    const auto best = Rankings::GetExRankData(*model, mRankIndex_);
    const OwnRankText own = OwnRank(*model, mRankIndex_, best.mHighestScore_.Value());
    if (Text_Rank_Num) Text_Rank_Num->SetText(own.rank);
    if (Text_Score) Text_Score->SetText(own.score);
    const GameRunningData::ExRankData* record = Rankings::GetSelfRankInfo(*model, mRankIndex_);
    const int rank = record ? record->mRank_ : 0;
    ScreenControls::SetShown(Bg_Rank_1, rank == 1);
    ScreenControls::SetShown(Bg_Rank_2, rank == 2);
    ScreenControls::SetShown(Bg_Rank_3, rank == 3);
    if (record && mChoice_.waves) {
        ScreenControls::SetShown(Bg_ScoreMe, false);
        ScreenControls::SetShown(Bg_WaveMe, true);
        ScreenControls::SetShown(Img_Trophy, false);
        if (WaveNum)
            WaveNum->SetText(
                ScreenControls::FormatOne(Localizer::Get(WaveNum->text()), record->mHighestScore_.Value()));
        if (WaveTime) WaveTime->SetText(RankBoard::TimeOfDay(record->mTime_));
    }
}

void UI_Ranking::CloseBoard() {
    if (mClosed_) return;
    mClosed_ = true;
    if (GameManager* gm = Gm()) gm->IsClickResponse = false;
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->RemoveWindowByName(kWindowName, true, 0);
}

void UI_Ranking::OnDestroy() {
    if (UI_Manager::IsInstantiated()) UI_Manager::GetInstance()->UnRegisterRefreshEvent(gameObject());
    if (BackKeyControl::IsInstantiated()) BackKeyControl::GetInstance()->removeUIWindow(gameObject());
    UI_Ranking_Generated::OnDestroy();
}

void UI_Ranking::Reflect(engine::TypeBuilder<UI_Ranking>& t) {
    t.Base<UI_WindowBase>();
}

void UI_Ranking_BossRush::Init() {
    ShowWarZone(Text_WarZone, true);
}

void UI_Ranking_BossRush::Reflect(engine::TypeBuilder<UI_Ranking_BossRush>& t) {
    t.Base<UI_WindowBase>();
}

ENGINE_REGISTER_TYPE(UI_Ranking);
ENGINE_REGISTER_TYPE(UI_Ranking_BossRush);

}  // namespace game
