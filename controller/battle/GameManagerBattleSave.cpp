// The battle-resume sections of the save: when they are written and how they are read back (BattleSnapshot
// builds and parses the texts).
#include "controller/GameManager.h"
#include "controller/battle/BattleSnapshot.h"
#include "controller/links/ISaveLink.h"
#include "model/GameRunningData.h"
#include "model/records/StageData.h"

namespace game {

namespace {

constexpr const char* kBattle = "_mBattleData_";
constexpr const char* kDetail = "_mBattleDetailData_";
constexpr const char* kExpedition = "_mExpeditionBattleData_";

}  // namespace

void GameManager::SaveBattleData(ArchiveData* data, bool isDirectSave) {
    // Battles that are never resumed keep no battle section.
    if (mFirstPlayTag_ || mGameModeType_ == GameModeType::eActivityMode ||
        mGameModeType_ == GameModeType::eHonorRoadMode)
        return;
    mSaveLink_->StoreBattleSection(data, kBattle, BattleSnapshot::WriteBattle(*this), isDirectSave, isDirectSave);
}

void GameManager::SaveBattleDetailData(ArchiveData* data, bool isDirectSave) {
    if (mFirstPlayTag_) return;
    mSaveLink_->StoreBattleSection(data, kDetail, BattleSnapshot::WriteDetail(*this), isDirectSave, false);
}

void GameManager::SaveExpeditionBattleData(ArchiveData* data, bool isDirectSave, bool isOutGame) {
    if (mGameModeType_ != GameModeType::eActivityMode) return;
    const StageData* stage = mRunningData_->GetCurrentStageData();
    if (stage && stage->mActivityType_ != ActivityType::eExpedition) return;
    mSaveLink_->StoreBattleSection(data, kExpedition, BattleSnapshot::WriteExpedition(*this, isOutGame), isDirectSave,
                                   false);
    Sync();
}

void GameManager::LoadBattleData(ArchiveData* data) {
    // An empty text: no battle was ever saved, nothing to resume.
    const auto text = mSaveLink_->ReadBattleSection(data, kBattle);
    if (text && !text->empty()) BattleSnapshot::ReadBattle(*this, *text);
}

void GameManager::LoadBattleDetailData(ArchiveData* data) {
    const auto text = mSaveLink_->ReadBattleSection(data, kDetail);
    if (text && !text->empty()) BattleSnapshot::ReadDetail(*this, *text);
}

void GameManager::LoadBattleExpeditionData(ArchiveData* data) {
    BattleSnapshot::ReadExpedition(*this, mSaveLink_->ReadBattleSection(data, kExpedition).value_or(""));
}

void GameManager::ResetExpeditionBattleData(ArchiveData* data, bool isDirectSave) {
    mSaveLink_->StoreBattleSection(data, kExpedition, BattleSnapshot::WriteExpeditionReset(), isDirectSave, false);
}

void GameManager::SaveBattleExpeditionDataExtra(ArchiveData* data, bool isDirectSave) {
    // Once per process: the server's copy is taken over at the first merge only.
    if (misSaveExtra_) return;
    misSaveExtra_ = true;
    mSaveLink_->StoreBattleSection(data, kExpedition, BattleSnapshot::WriteExpeditionExtra(*this), isDirectSave, false);
}

void GameManager::LoadBattleExpeditionDataExtra(ArchiveData* data) {
    BattleSnapshot::ReadExpeditionExtra(*this, mSaveLink_->ReadBattleSection(data, kExpedition).value_or(""));
}

}  // namespace game
