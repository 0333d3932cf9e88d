#include "controller/battle/BattlePresentationHooks.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "controller/links/IOnlineLink.h"
#include "framework/sdk/TrackEventHelper.h"
#include "ui/UI_Manager.h"

#include <memory>

namespace game {

namespace {

[[maybe_unused]] const bool kInstalled =
    (BattleFlowHooksSlot::Install([] { return std::make_unique<BattlePresentationHooks>(); }), true);

}  // namespace

void BattlePresentationHooks::ShowCanvasBlack() {
    if (GameManager* gm = LiveGameManager()) gm->ShowCanvasBlack();
}

void BattlePresentationHooks::StartScrollLoopMapInScene() {
    if (GameManager* gm = LiveGameManager()) gm->StartScrollLoopMapInScene();
}

engine::Routine BattlePresentationHooks::PlayGameStartTimeline() {
    if (GameManager* gm = LiveGameManager()) co_await gm->PlayGameStartTimeline();
}

engine::Routine BattlePresentationHooks::ShowSelectSkillOnGameStart() {
    if (GameManager* gm = LiveGameManager()) co_await gm->ShowSelectSkillOnGameStart();
}

engine::Routine BattlePresentationHooks::ShowSelectSkillOnGameStartResume() {
    if (GameManager* gm = LiveGameManager()) co_await gm->ShowSelectSkillOnGameStartResume();
}

engine::Routine BattlePresentationHooks::ShowFirstEnterTutorialDialog() {
    if (GameManager* gm = LiveGameManager()) co_await gm->ShowFirstEnterTutorialDialog();
}

engine::Routine BattlePresentationHooks::ShowDefendModeTutorialDialog() {
    if (GameManager* gm = LiveGameManager()) co_await gm->ShowDefendModeTutorialDialog();
}

engine::Routine BattlePresentationHooks::CheckFirstPlayTutorialDialog() {
    if (GameManager* gm = LiveGameManager()) co_await gm->CheckFirstPlayTutorialDialog();
}

engine::Routine BattlePresentationHooks::BossAngry() {
    if (GameManager* gm = LiveGameManager()) co_await gm->BossAngry();
}

engine::Routine BattlePresentationHooks::DoShowAngleLogic() {
    if (GameManager* gm = LiveGameManager()) co_await gm->DoShowAngleLogic();
}

engine::Routine BattlePresentationHooks::DoShowDevilOrTurnTableLogic() {
    if (GameManager* gm = LiveGameManager()) co_await gm->DoShowDevilOrTurnTableLogic();
}

engine::Routine BattlePresentationHooks::DoShowShopInGame() {
    if (GameManager* gm = LiveGameManager()) co_await gm->DoShowShopInGame();
}

engine::Routine BattlePresentationHooks::DoGetExpAndLevelUpLogic() {
    if (GameManager* gm = LiveGameManager()) co_await gm->DoGetExpAndLevelUpLogic();
}

void BattlePresentationHooks::DoExtraDropLogic(engine::Behaviour* enemy) {
    if (GameManager* gm = LiveGameManager()) gm->DoExtraDropLogic(enemy);
}

void BattlePresentationHooks::DropExp(engine::Behaviour* enemy, bool isBoss) {
    if (GameManager* gm = LiveGameManager()) gm->DropExp(enemy, isBoss);
}

void BattlePresentationHooks::DropPvpSkill() {
    if (GameManager* gm = LiveGameManager()) gm->DropPvpSkill();
}

}  // namespace game

namespace game {

void BattlePresentationHooks::DoFirstTimeDotLogic(const std::string& tag) {
    // The one battle event named without its bit: the first change into the super plane.
    if (GameManager* gm = LiveGameManager(); gm && tag == "FirstTime4_NewAircraft")
        gm->OnlineLink().DoFirstTimeDotLogic(3, tag);
}

bool BattlePresentationHooks::IsSaveChoiceWindowOpen() {
    UI_Manager* ui = UI_Manager::IsInstantiated() ? UI_Manager::GetInstance() : nullptr;
    return ui && ui->IsWindowExist("UI_SaveGame");
}

void BattlePresentationHooks::doLevelSuccessDot(bool isSuccess) {
    if (GameManager* gm = LiveGameManager()) gm->OnlineLink().doLevelSuccessDot(isSuccess);
}

void BattlePresentationHooks::DoNormalStageDot() {
    if (GameManager* gm = LiveGameManager()) gm->OnlineLink().DoNormalStageDot();
}

void BattlePresentationHooks::TrackLevelStart(int stageIndex) {
    TrackEventHelper::TrackLevelStart(stageIndex);
}

void BattlePresentationHooks::TrackWavePassEvent(int stageIndex, int waveIndex) {
    TrackEventHelper::TrackWavePassEvent(stageIndex, waveIndex);
}

}  // namespace game
