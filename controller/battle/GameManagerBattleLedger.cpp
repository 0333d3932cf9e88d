// Small battle services of the controller: the ledger of the items collected in the running battle, the wave
// counter and the one-hit-kill roll.
#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "model/items/BaseItemData.h"
#include "platform/engine/Random.h"

namespace game {

namespace {

int LedgerKey(const BaseItemData& item) {
    return item.mDataIndex_ | (item.mDataTypeIndex_ << 16);
}

}  // namespace

void GameManager::AddDropItemInBattleScene(const std::shared_ptr<BaseItemData>& item, bool resumeBattle) {
    if (!item) return;
    auto& collected = mRunningData_->mDroppedDictInBattleScene_;
    const int key = LedgerKey(*item);
    if (const auto it = collected.find(key); it != collected.end() && it->second) {
        it->second->SetmCount_(it->second->mCount_() + item->mCount_());
    } else {
        collected[key] = item;
    }
    // The resume save keeps the same content as a list; a resumed battle restores the map from that list.
    if (!resumeBattle) {
        mDropItemList_.clear();
        for (const auto& [k, entry] : collected) {
            if (entry) mDropItemList_.push_back({entry->mDataTypeIndex_, entry->mDataIndex_, entry->mCount_()});
        }
    }
    if (item->mBaseItemType_ == BaseItemType::eTimeLimitBox) mRunningData_->AddBattleTimeLimitBox(item->mDataIndex_);
}

int GameManager::GetDropItemCountInBattleScene(int key) const {
    const auto& collected = mRunningData_->mDroppedDictInBattleScene_;
    const auto it = collected.find(key);
    return it == collected.end() || !it->second ? 0 : it->second->mCount_();
}

void GameManager::IncreaseWaveIndex() {
    const int before = mCurrentWave_++;
    // The first-play battle becomes normal stage 0 after its fourth wave.
    if (before == 5 && mFirstPlayTag_) {
        SetCurrentStageIndex(0);
        ResetBattleWaveIndex();
    }
    mRunningData_->initNewWaveSomeVar();
    UpdateRunningStageProgress();
}

int GameManager::GetOneKillRandomValue(const engine::Component* attacker) {
    // A forced kill belongs to the player's own bullets; a wingman's or an enemy's hit leaves it for them.
    if (mMustBeOneKillTime_ >= 1 && attacker && attacker->gameObject()->CompareTag("PlayerEmitter")) {
        --mMustBeOneKillTime_;
        return 0;
    }
    return engine::Random::Range(0, 100);
}

}  // namespace game
