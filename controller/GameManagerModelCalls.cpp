#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "model/items/BaseItemData.h"

namespace game {

// The collected-items ledger of the running battle: one entry per kind of item with the total collected, and
// the same content as a list for the battle-resume save, which a resumed battle restores without rebuilding.
void GameManager::AddDropItemInBattleScene(const std::shared_ptr<BaseItemData>& item, bool resumeBattle) {
    GameRunningData* model = GetRunningData();
    if (!item || !model) return;
    auto& ledger = model->GetDroppedItemInBattleScene();
    const int key = item->mDataIndex_ | (item->mDataTypeIndex_ << 16);
    if (const auto it = ledger.find(key); it != ledger.end())
        it->second->SetmCount_(it->second->mCount_() + item->mCount_());
    else
        ledger.emplace(key, item);
    if (!resumeBattle) {
        mDropItemList_.clear();
        for (const auto& [k, entry] : ledger)
            mDropItemList_.push_back({entry->mDataTypeIndex_, entry->mDataIndex_, entry->mCount_()});
    }
    if (item->mBaseItemType_ == BaseItemType::eTimeLimitBox) model->AddBattleTimeLimitBox(item->mDataIndex_);
}

}  // namespace game
