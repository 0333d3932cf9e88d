/*
 * Works out what the week's world-boss shop offers and carries out an exchange of coins for items.
 * WeekList returns a pointer into the running model, so the counts Redeem lowers are the ones that
 * get saved. ParseCount, ClampCount and MaxCount bound the number asked for, and Redeem applies
 * MaxCount again before it spends.
 */
#include "screens/offers/WorldBossExchange.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/localisation/Localizer.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/ItemData.h"
#include "model/links/BaseItemView.h"
#include "model/records/ChargePointInfo.h"
#include "model/records/WorldBossConversion.h"
#include "online/BackEnd.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Selectable.h"
#include "protocol/Plane.pb.h"
#include "screens/ScreenControls.h"
#include "screens/offers/ExchangeRows.h"
#include "screens/offers/OfferPayment.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/extenders/UI_EventExtend.h"
#include "ui/widgets/WidgetSupport.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace game {

std::vector<WorldBossItemData>* WorldBossExchange::WeekList() {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = LiveRunningData();
    if (!gm || !model) return nullptr;
    // Adding 4 keeps the slot in 0 to 3 for a negative index too: -1 % 4 is -1 in C++, which
    // becomes 3.
    const int slot = ((gm->mWeekIndex_ % 4) + 4) % 4;
    const auto it = model->mWorldBossConversionDic_.find(slot);
    return it == model->mWorldBossConversionDic_.end() ? nullptr : &it->second.mWorldBossItemDataList_;
}

int WorldBossExchange::Coins() {
    return ExchangeRows::Owned(ItemType::eWorldBossCoin);
}

int WorldBossExchange::MaxCount(const WorldBossItemData& entry, int coins) {
    if (entry.mConsumeCount_ <= 0) return 0;
    // With 250 coins, a price of 100 and 5 exchanges left, 250 / 100 gives 2, so 2 is returned.
    // The outer max turns a negative remainder into 0.
    return std::max(0, std::min(entry.mRemainConversionCount_, coins / entry.mConsumeCount_));
}

int WorldBossExchange::ClampCount(int count, int max) {
    // std::clamp needs its lower bound not above the upper one, so a max below 1 must leave first.
    if (max < 1) return 0;
    return std::clamp(count, 1, max);
}

int WorldBossExchange::ParseCount(const std::string& text) {
    int value = 0;
    const auto* end = text.data() + text.size();
    // The whole text must be a number: "12" gives 12, "12a" and "+5" give 0. A number too large
    // for int leaves value at 0, and "-3" passes as -3 for ClampCount to raise.
    if (text.empty() || std::from_chars(text.data(), end, value).ptr != end) return 0;
    return value;
}

bool WorldBossExchange::Redeem(WorldBossItemData& entry, int count) {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = LiveRunningData();
    if (!gm || !model || !entry.mItemData_) return false;
    // Checked again here: the dialog's count may be older than the coins and the week's limit.
    const int coins = Coins();
    if (count < 1 || count > MaxCount(entry, coins)) {
        engine::Log::Warningf("WorldBoss redeem of {}: {} coins and {} left allow no such exchange", count, coins,
                              entry.mRemainConversionCount_);
        return false;
    }
    // The check above keeps this within the coins owned. Two exchanges at price 100 with 5 items
    // each cost 200 and grant 10.
    const int cost = count * entry.mConsumeCount_;
    model->ConsumeStorageItem(ItemType::eWorldBossCoin, cost, true, "");
    gm->GoodsChangeByTypeDoDot(static_cast<int>(ItemType::eWorldBossCoin), "worldBoss_shop", -cost, false);
    entry.mRemainConversionCount_ -= count;
    const int amount = entry.mConversionCount_ * count;
    auto reward = model->CreateBaseItem(entry.mItemData_->mDataTypeIndex_, entry.mItemData_->mDataIndex_, amount, 1, 0);
    // Comes after the remaining count is lowered, so the saved data already includes this
    // exchange.
    gm->SaveWorldBossConversionData(gm->mArchiveData_.get(), true);
    if (reward) gm->GrantItems({reward}, "gem_WordBoss", true);
    ExchangeRows::Fire(RefreshGroups::kWordBossConversionUI, "");
    if (entry.mItemData_->mItemType_() == ItemType::eGold)
        NimboSdk::Instance().TrackEvent("wdboss_redeem_coins", fmt::format("value,{}", amount));
    return true;
}

}  // namespace game
