// Developer operations for testing from a console (they act only while the setting "debugTools" is on, which the
// packaged settings leave off), and one-line hooks the screens call.
#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "model/items/ItemData.h"
#include "platform/engine/Log.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/widgets/DebugTool.h"

namespace game {

namespace {

// Gate for the operations below: a caller returns at once on false, and the log names the
// operation that was refused.
bool DebugToolsOn(const char* operation) {
    if (DebugTool::IsDebugToolsEnabled()) return true;
    engine::Log::Warningf("{}: the debug tools are off", operation);
    return false;
}

// Without a `UI_Manager` the refresh is dropped, so the operations also work when no screen
// exists.
void Fire(const std::string& group) {
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->InvokeRefreshEvent("", group);
}

}  // namespace

void GameManager::TestFlyItem() {
    if (!DebugToolsOn("TestFlyItem") || !mRunningData_) return;
    // `eMaterialAmor` stands in the list twice and is therefore granted twice; gold and chips are
    // granted once.
    constexpr ItemType kRows[] = {ItemType::eGold, ItemType::eMaterialAmor, ItemType::eMaterialChip,
                                  ItemType::eMaterialAmor};
    // The collect and fly effect comes with the battle presentation; the grant is what the test needs.
    for (const ItemType row : kRows)
        mRunningData_->AddBaseItemToStorage(
            mRunningData_->CreateBaseItem(ItemTable::kItem, static_cast<int>(row), 30, 1, 0), true, "");
    Fire(RefreshGroups::kDefault);
}

void GameManager::AddNewItem(int typeIndex, int dataIndex, int count) {
    if (!DebugToolsOn("AddNewItem") || !mRunningData_) return;
    auto item = BaseItemData::CreateBaseItem<BaseItemData>(typeIndex, dataIndex);
    // The indexes come straight from the console; a pair that yields no item ends here, before
    // anything is stored or refreshed.
    if (!item) return;
    item->SetmCount_(count);
    mRunningData_->AddBaseItemToStorage(item, true, "");
    Fire(RefreshGroups::kUpdateEquipUI);
}

// Any type other than gold or diamond is ignored without a message, since the number is cast to
// `ItemType` before it is checked.
void GameManager::AddGoldOrDiamond(int type, int cout) {
    if (!DebugToolsOn("AddGoldOrDiamond") || !mRunningData_) return;
    const auto itemType = static_cast<ItemType>(type);
    if (itemType != ItemType::eGold && itemType != ItemType::eDiamond) return;
    mRunningData_->ChangeGoldOrDiamondWithEventName(itemType, cout, false, "none");
    Fire(RefreshGroups::kDefault);
}

// Both battle-scene caps, for equipment drops and for drops in total, get the same `count`.
void GameManager::ModifyDropRate(int rate, int count) {
    if (!DebugToolsOn("ModifyDropRate") || !mRunningData_) return;
    mRunningData_->mDropRate_ = rate;
    mRunningData_->mMaxDropEquipCountInBattleScene_ = count;
    mRunningData_->mMaxDropCountInBVattleScene_ = count;
    mOpenTreasureBoxTag_ = true;
}

// `USE_BACKEND` is what the hangar upgrade tallies test: at 0, `InitPlaneUpgradeData`,
// `PlaneUpgrade` and their equipment counterparts return without recording.
void GameManager::EnableBackEnd(bool isEnable) {
    if (!DebugToolsOn("EnableBackEnd")) return;
    USE_BACKEND = isEnable ? 1 : 0;
}

// This hook and the two after it do not ask `DebugToolsOn`, so they work with the debug tools off.
void GameManager::ShowTips(int index) {
    if (mRunningData_) mRunningData_->ShowTips(index, true, "");
}

void GameManager::ShowErrorMsg(const std::string& text) {
    engine::Log::Error(text);
}

void GameManager::CheckOpen() {
    Fire(RefreshGroups::kCheckOpen);
}

}  // namespace game
