#include "controller/GameManager.h"
#include "controller/links/IPlayer.h"
#include "framework/data/GameDataContainer.h"
#include "model/GameRunningData.h"
#include "platform/engine/Clock.h"

namespace game {

bool GameManager::IsChina() {
    return false;
}

GameRunningData* GameManager::GetRunningData() const {
    return mRunningData_.get();
}
GameManager::GameState GameManager::GetGameState() const {
    return mGameStateV_;
}
GameManager::GameModeType GameManager::GetGameModeType() const {
    return mGameModeType_;
}
bool GameManager::IsNormalModeType() const {
    return mGameModeType_ == GameModeType::eNormalMode || mGameModeType_ == GameModeType::eDefendMode ||
           mGameModeType_ == GameModeType::eBossMode;
}
int GameManager::GetCurrentWaveIndex() const {
    return mCurrentWave_ - 2;
}
const std::vector<GameManager::EndlessWaveData>& GameManager::GetAllEndlessWaveData() const {
    return mAllEndlessWaveDataList_;
}
int GameManager::EndlessWaveIndex() const {
    return -1;
}
float GameManager::EndlessWaveExtraAtkFactor() const {
    return 0;
}
float GameManager::EndlessWaveExtraHpFactor() const {
    return 0;
}

std::uint64_t GameManager::GetTimeStamp(bool bMilliseconds) const {
    const auto ms = static_cast<std::uint64_t>(engine::Clock::UtcNowMs());
    return bMilliseconds ? ms : ms / 1000;
}

void GameManager::PushActionNextFrame(std::function<void()>) {}
bool GameManager::IsArchiveLoaded() const {
    return false;
}
void GameManager::Sync() {}
void GameManager::UpLoadUserData(bool) {}
void GameManager::RecordNewItem(const BaseItemData&) {}
void GameManager::SaveGoldValue(ArchiveData*, bool, bool) {}
void GameManager::SaveItemData(ArchiveData*, bool, bool) {}
void GameManager::SaveEquipmentData(ArchiveData*, bool, bool) {}
void GameManager::SaveOtherInfo(ArchiveData*, bool, bool) {}
void GameManager::SavePowerData(ArchiveData*, bool, bool) {}
void GameManager::SaveTanlentSkillData(ArchiveData*, bool, bool) {}
void GameManager::saveDotData(ArchiveData*, bool, bool) {}
void GameManager::CheckChestData() {}
void GameManager::doSaveGetDiamondValue(int) {}
void GameManager::doGetCoinReachValueDot(int) {}
void GameManager::GoodsChangeByTypeDoDot(int, const std::string&, int, bool) {}
void GameManager::DoSaveGoodsGetValue(const BaseItemData&) {}
void GameManager::AddDropItemInBattleScene(const std::shared_ptr<BaseItemData>&, bool) {}

void GameManager::PlaySound(int) {}
engine::GameObject* GameManager::GetBattleEffectTextObjectAndAddToEffectCanvas(engine::Transform*, const std::string&,
                                                                               BeAttackEffectType, bool) {
    return nullptr;
}

}  // namespace game
