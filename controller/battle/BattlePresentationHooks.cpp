/*
 * Carries the battle's requests for screens, dialogs, drops, mode rules and analytics to whoever
 * handles them, mostly the live controller. Those calls look the controller up afresh through
 * LiveGameManager, so one made after the controller is gone does not bring it back. Without a
 * controller, actions do nothing, routines finish at once, and queries give a neutral answer:
 * false, an empty list, no value or -1. Level tracking, ads, AI loading and the save-window check
 * go elsewhere and do not need the controller.
 */
#include "controller/battle/BattlePresentationHooks.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "controller/links/IOnlineLink.h"
#include "framework/sdk/AdvertisementHelper.h"
#include "framework/sdk/TrackEventHelper.h"
#include "model/GameRunningData.h"
#include "model/links/IInteractionSkill.h"
#include "ui/UI_Manager.h"
#include "ui/WindowNames.h"

namespace game {

void BattlePresentationHooks::ShowCanvasBlack() {
    if (GameManager* gm = LiveGameManager()) gm->ShowCanvasBlack();
}

void BattlePresentationHooks::StartScrollLoopMapInScene() {
    if (GameManager* gm = LiveGameManager()) gm->StartScrollLoopMapInScene();
}

// The co_await makes this routine last as long as the controller's own, so a battle step waiting
// here holds until that one has finished. With no controller the body ends without waiting and the
// step goes on. The other routines here work the same way.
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

// The enemy pointer goes on as it came, with no null check here; the same holds for the other drop
// calls that take an enemy.
void BattlePresentationHooks::DoExtraDropLogic(engine::Behaviour* enemy) {
    if (GameManager* gm = LiveGameManager()) gm->DoExtraDropLogic(enemy);
}

void BattlePresentationHooks::DropExp(engine::Behaviour* enemy, bool isBoss) {
    if (GameManager* gm = LiveGameManager()) gm->DropExp(enemy, isBoss);
}

void BattlePresentationHooks::DropPvpSkill() {
    if (GameManager* gm = LiveGameManager()) gm->DropPvpSkill();
}

void BattlePresentationHooks::DoDropLogicBy(engine::Behaviour* enemy) {
    if (GameManager* gm = LiveGameManager()) gm->DoDropLogicBy(enemy);
}

void BattlePresentationHooks::DoDropExtraCoin(const engine::Vector3& worldPos, int dropCount) {
    if (GameManager* gm = LiveGameManager()) gm->DoDropExtraCoin(worldPos, dropCount);
}

void BattlePresentationHooks::DoDropWorldBossCoin(engine::Behaviour* enemy, int count) {
    if (GameManager* gm = LiveGameManager()) gm->DoDropWorldBossCoin(enemy, count);
}

// ---- endless mode and loop maps ----

engine::Routine BattlePresentationHooks::StartEndlessGame() {
    if (GameManager* gm = LiveGameManager()) co_await gm->StartEndlessGame();
}

engine::Routine BattlePresentationHooks::NextEndlessWave() {
    if (GameManager* gm = LiveGameManager()) co_await gm->NextEndlessWave();
}

void BattlePresentationHooks::InitLoopMapSystem() {
    if (GameManager* gm = LiveGameManager()) gm->InitLoopMapSystem();
}

void BattlePresentationHooks::HideLoopMapSystem() {
    if (GameManager* gm = LiveGameManager()) gm->HideLoopMapSystem();
}

// An empty list can mean either that no plane qualifies or that there is no controller. The
// entries are shared pointers, so they stay valid for the caller even if the controller goes
// afterwards.
std::vector<std::shared_ptr<PlayerPlaneData>> BattlePresentationHooks::GetEndlessRebirthablePlaneDataList() {
    const GameManager* gm = LiveGameManager();
    return gm ? gm->GetEndlessRebirthablePlaneDataList() : std::vector<std::shared_ptr<PlayerPlaneData>>{};
}

// ---- other modes ----

bool BattlePresentationHooks::IsExpeditionActivityWaveOver() {
    const GameManager* gm = LiveGameManager();
    return gm && gm->IsExpeditionActivityWaveOver();
}

void BattlePresentationHooks::ExpeditionBattleOverDeal(bool isSuccess) {
    if (GameManager* gm = LiveGameManager()) gm->ExpeditionBattleOverDeal(isSuccess);
}

void BattlePresentationHooks::ResetWorldBossData() {
    if (GameManager* gm = LiveGameManager()) gm->ResetWorldBossData();
}

bool BattlePresentationHooks::IsInteractionSkillUsing(int type, bool immediately) {
    const GameManager* gm = LiveGameManager();
    return gm && gm->IsInteractionSkillUsing(type, immediately);
}

// Tells a missing skill from one whose value is zero: a skill in use with FloatVal 0 gives an
// optional holding 0, while no skill or no controller gives nullopt.
std::optional<float> BattlePresentationHooks::GetUsingInteractionSkill(int type, bool immediately) {
    const GameManager* gm = LiveGameManager();
    const auto skill = gm ? gm->GetUsingInteractionSkill(type, immediately) : nullptr;
    return skill ? std::optional<float>(skill->FloatVal()) : std::nullopt;
}

void BattlePresentationHooks::RemoveUsingInteractionSkillInTime(int type) {
    if (GameManager* gm = LiveGameManager()) gm->RemoveUsingInteractionSkillInTime(type);
}

void BattlePresentationHooks::UseInteractionSkillInWave() {
    if (GameManager* gm = LiveGameManager()) gm->UseInteractionSkillInWave();
}

// -1 means there was no controller or no player model to ask, so the caller has to rule it out
// before using the result as an index. The boss pick below has the same fallback.
int BattlePresentationHooks::GetPvpRandomEnemyWaveIndex() {
    GameManager* gm = LiveGameManager();
    return gm && gm->GetRunningData() ? gm->GetRunningData()->GetPvpRandomEnemyWaveIndex() : -1;
}

int BattlePresentationHooks::GetPvpRandomBossWaveIndex() {
    GameManager* gm = LiveGameManager();
    return gm && gm->GetRunningData() ? gm->GetRunningData()->GetPvpRandomBossWaveIndex() : -1;
}

// The failure-gift cycle offers the special gift only while the server configuration carries one; without a
// gift-pack set there is none.
bool BattlePresentationHooks::HasSpecialGift() {
    const GameManager* gm = LiveGameManager();
    // Null both without a controller and with one that has no model, so the single test below
    // covers the two cases.
    const GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    return model && model->HasSpecialGift();
}

bool BattlePresentationHooks::IsPlaneGot(int index) {
    const GameManager* gm = LiveGameManager();
    return gm && gm->IsPlaneGot(index);
}

// ---- start-up ----

void BattlePresentationHooks::InitAIData(engine::Object* asset) {
    // The loader is a function object that may be unset, and then the asset is ignored. A loader
    // that is set receives the asset even when it is null, which the start-up passes if the
    // AIData/AIBin request yields nothing.
    if (const auto& load = AILibraryLoader()) load(asset);
}

// The launch is counted and the banner shown once per process, when the splash's preload reaches its ads step.
void BattlePresentationHooks::StartAds() {
    AdvertisementHelper::Initialize();
    AdvertisementHelper::ShowBannerOnLaunch();
}

// The start-up chain waits while this is true, before it picks the menu or the first battle.
// Without a UI manager the answer is false, so the chain moves on.
bool BattlePresentationHooks::IsSaveChoiceWindowOpen() {
    UI_Manager* ui = UI_Manager::IsInstantiated() ? UI_Manager::GetInstance() : nullptr;
    return ui && ui->IsWindowExist(WindowNames::kUI_SaveGame);
}

// This report and the normal-stage one go through the controller's online link, so they are
// dropped when the controller is gone.
void BattlePresentationHooks::doLevelSuccessDot(bool isSuccess) {
    if (GameManager* gm = LiveGameManager()) gm->OnlineLink().doLevelSuccessDot(isSuccess);
}

void BattlePresentationHooks::DoNormalStageDot() {
    if (GameManager* gm = LiveGameManager()) gm->OnlineLink().DoNormalStageDot();
}

void BattlePresentationHooks::TrackLevelStart(int stageIndex) {
    TrackEventHelper::TrackLevelStart(stageIndex);
}

void BattlePresentationHooks::TrackLevelEnd(int stageIndex) {
    TrackEventHelper::TrackLevelEnd(stageIndex);
}

void BattlePresentationHooks::TrackWavePassEvent(int stageIndex, int waveIndex) {
    TrackEventHelper::TrackWavePassEvent(stageIndex, waveIndex);
}

}  // namespace game
