// The endless chests: their definitions, the cached stored chests and the unlock timers.
#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "model/items/ItemData.h"
#include "platform/engine/Log.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"

#include <fmt/format.h>

#include <cmath>
#include <exception>

namespace game {

namespace {

constexpr int kBronzeRow = 0;
constexpr int kGoldRow = 1;
constexpr int kGoldVip = 2;
// A gold VIP waits this share of the opening time: 3600 seconds become 2520.
constexpr double kVipUnlockShare = 0.7;

// The caller decides on the padding; v's width is not checked here.
std::string Two(std::int64_t v, bool pad) {
    return (pad ? "0" : "") + std::to_string(v);
}

}  // namespace

// Bronze is pushed first and gold second. That order must hold, because each chest is later found
// by its place in the list.
void GameManager::LoadChestData() {
    // Without the tables the list from an earlier load stays as it is.
    if (!mEditorDataVorn_) return;
    mChestDataList.clear();
    for (const int row : {kBronzeRow, kGoldRow}) {
        ChestData chest;
        try {
            chest.Init(row);
        } catch (const std::exception& e) {
            // A missing cell leaves that chest without its values rather than without an entry.
            engine::Log::Warning(fmt::format("LoadChestData: row {} of table 43: {}", row, e.what()));
        }
        mChestDataList.push_back(std::move(chest));
    }
}

// Fetches both stored chests again, brings their unlock timers in line with the counts, then saves
// and refreshes the UI.
void GameManager::CheckChestData() {
    // Cleared before the refresh event below, so a listener that asks for a cached chest gets it
    // instead of starting this check again.
    IsChestItemDirty = false;
    const auto stored = [this](ItemType type, int row) -> std::shared_ptr<ItemData> {
        const auto& items = mRunningData_->GetAllItemDic();
        // An entry that holds a null pointer is treated like a missing one, and an item is created
        // in its place.
        if (const auto it = items.find(static_cast<int>(type)); it != items.end() && it->second) return it->second;
        return std::dynamic_pointer_cast<ItemData>(mRunningData_->CreateBaseItem(11, row, 0, 1, 0));
    };
    mBronzeChestItemData = stored(ItemType::eBronzeChest, static_cast<int>(ItemType::eBronzeChest));
    mGoldChestItemData = stored(ItemType::eGoldChest, static_cast<int>(ItemType::eGoldChest));
    const auto now = static_cast<std::int64_t>(GetTimeStamp(false));
    // No item or a count below 1 stops the timer (0). The first chest starts it at the current
    // time. A running timer is left alone, so a second chest does not restart the wait.
    const auto timer = [now](const std::shared_ptr<ItemData>& item, std::int64_t& stamp) {
        if (!item || item->mCount_() < 1)
            stamp = 0;
        else if (stamp == 0)
            stamp = now;
    };
    timer(mBronzeChestItemData, mBronzeChestTimeStamp);
    timer(mGoldChestItemData, mGoldChestTimeStamp);
    // Saved after both timers are settled, so the new stamps are part of what is saved.
    SaveOtherInfo(mArchiveData_.get(), true, false);
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->InvokeRefreshEvent("", RefreshGroups::kRefreshTimeChestBox);
}

// One dirty flag covers both chests, so a check started for one of them fetches the other too.
std::shared_ptr<ItemData> GameManager::CachedChestItem(bool gold) {
    const std::shared_ptr<ItemData>& cached = gold ? mGoldChestItemData : mBronzeChestItemData;
    if (!IsChestItemDirty && cached) return cached;
    CheckChestData();
    return gold ? mGoldChestItemData : mBronzeChestItemData;
}

std::shared_ptr<ItemData> GameManager::BronzeChestItemData() {
    return CachedChestItem(false);
}

std::shared_ptr<ItemData> GameManager::GoldChestItemData() {
    return CachedChestItem(true);
}

// Gives -1 when no timer runs, 0 when the chest can be opened, otherwise the seconds left. A null
// chest counts as an opening time of 0.
int GameManager::RemainingChestTime(std::int64_t timestamp, const ChestData* chest) const {
    if (timestamp < 1) return -1;
    std::int64_t unlock = chest ? chest->mOpenSeconds : 0;
    // Either tag is enough for the shorter wait. The product is rounded up: 5 seconds give 3.5 and
    // so 4.
    if (mRunningData_->mMedalGotTag_ == kGoldVip || mRunningData_->mMedalGotTagNew_ == kGoldVip)
        unlock = static_cast<std::int64_t>(std::ceil(static_cast<double>(unlock) * kVipUnlockShare));
    const std::int64_t left = unlock + timestamp - static_cast<std::int64_t>(GetTimeStamp(false));
    return left < 0 ? 0 : static_cast<int>(left);
}

int GameManager::RemainingBronzeChestTime() const {
    return RemainingChestTime(mBronzeChestTimeStamp, mBronzeChestData());
}

int GameManager::RemainingGoldChestTime() const {
    return RemainingChestTime(mGoldChestTimeStamp, mGoldChestData());
}

std::string GameManager::ReamingBronzeChestTimeStr() const {
    const int left = RemainingBronzeChestTime();
    return left < 0 ? "--:--:--" : FormatTimeHMS(left);
}

std::string GameManager::ReamingGoldChestTimeStr() const {
    const int left = RemainingGoldChestTime();
    return left < 0 ? "--:--:--" : FormatTimeHMS(left);
}

// 3725 seconds split into 1 hour and a rest of 125, which is 2 minutes and 5 seconds: "01:02:05".
// Hours are padded up to 35999 (9:59:59) and do not wrap at a day, so 360000 gives "100:00:00".
std::string GameManager::FormatTimeHMS(std::int64_t totalSeconds) {
    const std::int64_t hours = totalSeconds / 3600;
    const std::int64_t rest = totalSeconds % 3600;
    return Two(hours, totalSeconds <= 35999) + ":" + Two(rest / 60, rest <= 599) + ":" + Two(rest % 60, rest % 60 <= 9);
}

}  // namespace game
