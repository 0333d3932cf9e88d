/*
 * Implements the run state's mode test, its time stamp and the record of items dropped in battle.
 * Drops are merged by key in a map held by the running data, and that map is flattened into
 * mDropItemList_ for the save. The static values live in one function-local object that the reset
 * hook replaces as a whole.
 */
#include "model/GameRunState.h"

#include "model/GameRunningData.h"
#include "model/items/BaseItemData.h"
#include "model/records/StageData.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Runtime.h"

namespace game {

namespace {

// Puts the type above the low 16 bits: index 5 of type 2 gives 131077. The index must fit into
// those 16 bits, or two items could share a key.
int LedgerKey(const BaseItemData& item) {
    return item.mDataIndex_ | (item.mDataTypeIndex_ << 16);
}

}  // namespace

void GameRunState::Internal_Reset() {
    StaticValues() = Statics{};
}

ENGINE_RESET_HOOK(&GameRunState::Internal_Reset)

GameRunState::Statics& GameRunState::StaticValues() {
    static Statics values;
    return values;
}

GameRunState::GameRunState() = default;

GameRunState::~GameRunState() = default;

bool GameRunState::IsNormalModeType() const {
    return mGameModeType_ == GameModeType::eNormalMode || mGameModeType_ == GameModeType::eDefendMode ||
           mGameModeType_ == GameModeType::eBossMode;
}

std::uint64_t GameRunState::GetTimeStamp(bool bMilliseconds) const {
    // A sync time of 0 means none is set, and the local UTC clock is used.
    const std::uint64_t ms = mSyncTime_ != 0 ? mSyncTime_ : static_cast<std::uint64_t>(engine::Clock::UtcNowMs());
    return bMilliseconds ? ms : ms / 1000;
}

void GameRunState::AddDropItemInBattleScene(const std::shared_ptr<BaseItemData>& item, bool resumeBattle) {
    if (!item) return;
    auto& collected = mRunningData_->mDroppedDictInBattleScene_;
    const int key = LedgerKey(*item);
    if (const auto it = collected.find(key); it != collected.end() && it->second) {
        it->second->SetmCount_(it->second->mCount_() + item->mCount_());
    } else {
        // The map shares the caller's object, so later drops raise that object's count: 3, then 2
        // more, makes it 5.
        collected[key] = item;
    }
    // The resume save keeps the same content as a list; a resumed battle restores the map from that list.
    if (!resumeBattle) {
        mDropItemList_.clear();
        for (const auto& [k, entry] : collected) {
            if (entry) mDropItemList_.push_back({entry->mDataTypeIndex_, entry->mDataIndex_, entry->mCount_()});
        }
    }
    // Runs for resumed drops too, once per call whatever the count.
    if (item->mBaseItemType_ == BaseItemType::eTimeLimitBox) mRunningData_->AddBattleTimeLimitBox(item->mDataIndex_);
}

int GameRunState::GetDropItemCountInBattleScene(int key) const {
    const auto& collected = mRunningData_->mDroppedDictInBattleScene_;
    const auto it = collected.find(key);
    return it == collected.end() || !it->second ? 0 : it->second->mCount_();
}

}  // namespace game
