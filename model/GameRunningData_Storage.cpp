/*
 * Adds, spends and looks up what the player owns, and equips pieces. AddBaseItemToStorage sends
 * each item by its base type to the item, equipment, skill or plane path; currencies go on to
 * ChangeGoldOrDiamond instead of getting a row. Items live in both mAllItemsDic_ and
 * mAllItemsList_, which share the same objects and have to change together. Adding items or
 * equipment marks a save section only when the caller asks for it and the archive is loaded, so
 * filling the storage during loading marks none for them.
 */
#include "model/GameRunState.h"
#include "model/GameRunningData.h"
#include "model/RefreshEvent.h"
#include "model/StorageWatch.h"
#include "model/items/ItemData.h"
#include "model/items/PlaneItemData.h"
#include "model/items/PlayerPlaneData.h"
#include "model/items/StageSkill.h"
#include "model/links/IUI_GetNewPlane.h"
#include "ui/RefreshGroups.h"
#include "ui/widgets/RowCell.h"

#include <algorithm>

namespace game {

namespace {

// Both AddItemToStorage overloads use this to keep these types out of the item dictionary and
// list.
bool IsCurrency(ItemType t) {
    return t == ItemType::eGold || t == ItemType::eDiamond || t == ItemType::ePower || t == ItemType::eExp;
}
bool IsChest(ItemType t) {
    return t == ItemType::eBronzeChest || t == ItemType::eGoldChest;
}
bool IsKey(ItemType t) {
    return t == ItemType::eKeyGood || t == ItemType::eKeyEpic || t == ItemType::eKeyEpicTen;
}
// The item rows that the unfiltered bag shows next to equipment: 3 and 18 pass, 4 and 17 do not.
bool IsBagMaterial(int row) {
    return (row >= 0 && row <= 3) || row == 18 || row == 19 || row == 20 || row == 49;
}

}  // namespace

void GameRunningData::MarkChestsDirty() {
    IModelHost* host = IModelHost::Get();
    if (!host) return;
    host->RunState().IsChestItemDirty = true;
    // The check waits a frame because callers mark the chests before they change the count. The
    // host is fetched again inside the action, as it may have been detached by then.
    host->PushActionNextFrame([] {
        if (IModelHost* next = IModelHost::Get()) next->CheckChestData();
    });
}

void GameRunningData::NoteKeyGain(bool archiveLoaded) {
    GameRunState* run = IModelHost::State();
    // The tag is set and saved once, at the first key gained after the archive is loaded; the shop
    // refresh below fires for every gain.
    if (archiveLoaded && run && !run->mGetTreasureKeyTag_) {
        run->mGetTreasureKeyTag_ = true;
        MarkSection(Section::SaveOtherInfo);
    }
    FireRefreshEvent(RefreshGroups::kUpdateShopUI_RefreshKeyCount);
}

GameRunningData::ItemPtr GameRunningData::CreateBaseItem(int type, int index, int count, int consumeExpCount,
                                                         int sortIndex) {
    ItemPtr item = BaseItemData::MakeForTable(type, index);
    if (!item) return nullptr;
    // Planes ignore the caller's values for these two. The count reaches only items of the kItem
    // table; for the others it is dropped.
    if (type == ItemTable::kPlane) {
        consumeExpCount = 1;
        sortIndex = 0;
    }
    item->Init(type, index, consumeExpCount, sortIndex);
    if (type == ItemTable::kItem) item->SetmCount_(count);
    return item;
}

// Carries over the table, the row and the count only; the experience count and the sort index go
// back to 1 and 0.
GameRunningData::ItemPtr GameRunningData::CloneBaseItem(const BaseItemData& item) {
    return CreateBaseItem(item.mDataTypeIndex_, item.mDataIndex_, item.mCount_(), 1, 0);
}

// Only the item and equipment paths return an object. Skills and planes return null even when they
// were added, so null does not mean that the call failed.
GameRunningData::ItemPtr GameRunningData::AddBaseItemToStorage(const ItemPtr& bi, bool localSave,
                                                               const std::string& diamondEventName) {
    if (!bi) return nullptr;
    if (IModelHost* host = IModelHost::Get()) host->RecordNewItem(*bi);
    // A random item is told as what it draws, below.
    if (!bi->IsRandomItem()) StorageWatch::Tell(*bi, diamondEventName);
    switch (bi->mBaseItemType_) {
        case BaseItemType::eItem:
            if (auto item = std::dynamic_pointer_cast<ItemData>(bi))
                return AddItemToStorage(item, localSave, false, diamondEventName);
            return nullptr;
        case BaseItemType::eEquipment:
            if (auto piece = std::dynamic_pointer_cast<BaseEquipmentData>(bi))
                return AddEquipmentToStorage(piece, localSave);
            return nullptr;
        case BaseItemType::eSkill:
            if (auto skill = std::dynamic_pointer_cast<StageSkill>(bi)) AddStageSkillToPlayer(skill, false, false);
            return nullptr;
        case BaseItemType::ePlaneItem: {
            if (!std::dynamic_pointer_cast<PlaneItemData>(bi)) return nullptr;
            const auto plane = mAllPlaneDataDic_.find(bi->mDataIndex_);
            // A plane is owned through its flag, not through a stored item, so a second item for
            // the same plane changes nothing and opens no window.
            if (plane == mAllPlaneDataDic_.end() || plane->second->mGotTag_) return nullptr;
            plane->second->mGotTag_ = true;
            IUI_GetNewPlane::Open(*plane->second);
            return nullptr;
        }
        default:
            return nullptr;
    }
}

// Returns the object passed in, not the stored row. With 5 in storage and a gain of 3 the row
// holds 8, while the returned object still says 3. A new row keeps the caller's own object, so
// later changes to that object change the storage.
std::shared_ptr<ItemData> GameRunningData::AddItemToStorage(const std::shared_ptr<ItemData>& data, bool localSave,
                                                            bool isLoadFromNet, const std::string& reason) {
    if (!data) return nullptr;
    IModelHost* host = IModelHost::Get();
    const ItemType type = data->mItemType_();
    if (data->IsRandomItem()) {
        // Each draw goes through the full dispatch and may be of any base type. The random item
        // itself gets no row.
        for (const auto& item : data->GetRandomList()) AddBaseItemToStorage(item, false, reason);
    } else if (IsCurrency(type)) {
        // The counter grows at once, but the gain stays pending so that the display can count up
        // to it through ChangeGoldOrDiamondShow.
        ChangeGoldOrDiamond(type, data->mCount_(), true);
        FireRefreshEvent(RefreshGroups::kDefault);
    } else {
        if (IsChest(type)) {
            MarkChestsDirty();
        } else if (type == ItemType::eMovieTicket && host) {
            host->PushActionNextFrame([] { FireRefreshEvent(RefreshGroups::kRefreshShow_AD); });
        }
        if (const auto it = mAllItemsDic_.find(data->mDataIndex_); it != mAllItemsDic_.end()) {
            it->second->SetmCount_(it->second->mCount_() + data->mCount_());
        } else {
            mAllItemsDic_[data->mDataIndex_] = data;
            mAllItemsList_.push_back(data);
        }
        if (type == ItemType::eWeekCoin) FireRefreshEvent(RefreshGroups::kDefault);
    }
    const bool loaded = IsArchiveLoaded();
    if (loaded && localSave) {
        if (type == ItemType::eGold || type == ItemType::eDiamond) {
            MarkSection(Section::SaveGoldValue);
        } else if (type == ItemType::ePower) {
            // The stamina change saved itself.
            if (!isLoadFromNet && host) host->DoSaveGoodsGetValue(*data);
            return data;
        } else {
            MarkSection(Section::SaveItemData);
        }
    }
    if (IsKey(type)) NoteKeyGain(loaded);
    if (!isLoadFromNet && host) host->DoSaveGoodsGetValue(*data);
    return data;
}

// The variant by type and count. It shows currency without delay, which sets that type's pending
// amount to zero, and it reports no gain to analytics. For a row not yet stored it makes the item
// itself, and adds nothing if that fails.
void GameRunningData::AddItemToStorage(ItemType type, int count, bool localSave) {
    if (IsCurrency(type)) {
        ChangeGoldOrDiamond(type, count, false);
        FireRefreshEvent(RefreshGroups::kDefault);
    } else {
        if (IsChest(type)) MarkChestsDirty();
        const int row = static_cast<int>(type);
        if (const auto it = mAllItemsDic_.find(row); it != mAllItemsDic_.end()) {
            it->second->SetmCount_(it->second->mCount_() + count);
        } else if (auto item =
                       std::dynamic_pointer_cast<ItemData>(CreateBaseItem(ItemTable::kItem, row, count, 1, 0))) {
            mAllItemsDic_[row] = item;
            mAllItemsList_.push_back(std::move(item));
        }
    }
    const bool loaded = IsArchiveLoaded();
    if (loaded && localSave) {
        // ChangeGoldOrDiamond has already marked the stamina section.
        if (type == ItemType::ePower) return;
        MarkSection(type == ItemType::eGold || type == ItemType::eDiamond ? Section::SaveGoldValue
                                                                          : Section::SaveItemData);
    }
    if (IsKey(type)) NoteKeyGain(loaded);
}

std::shared_ptr<BaseEquipmentData> GameRunningData::AddEquipmentToStorage(
    const std::shared_ptr<BaseEquipmentData>& data, bool localSave) {
    if (!data) return nullptr;
    // Pieces never merge: each one is its own entry, even when another has the same row.
    mAllEquipmentsList_.push_back(data);
    if (localSave && IsArchiveLoaded()) MarkSection(Section::SaveEquipmentData);
    if (GameRunState* run = IModelHost::State()) run->IsShowRecastMark = true;
    FireRefreshEvent(RefreshGroups::kEquipmentDataChangeTip);
    return mAllEquipmentsList_.back();
}

void GameRunningData::ConsumeStorageItem(ItemType type, int count, bool localSave, const std::string&) {
    IModelHost* host = IModelHost::Get();
    GameRunState* run = IModelHost::State();
    if (type == ItemType::eGold || type == ItemType::eDiamond) {
        ChangeGoldOrDiamond(type, -count, false);
        // Counts diamonds spent until the total passes 1999, then stops. From 480, spending 30
        // gives 510 and sets mGemSpent500_; from 1999, spending 1 gives 2000, sets mGemSpent2000_
        // and ends the counting. One large spend can set several flags at once.
        if (type == ItemType::eDiamond && run && run->mConsumeDiamondCount_ <= 1999) {
            run->mConsumeDiamondCount_ += count;
            if (run->mConsumeDiamondCount_ > 499) run->mGemSpent500_ = true;
            if (run->mConsumeDiamondCount_ > 999) run->mGemSpent1000_ = true;
            if (run->mConsumeDiamondCount_ > 1999) run->mGemSpent2000_ = true;
            MarkSection(Section::saveDotData);
        }
    } else if (type == ItemType::ePower) {
        // Regaining counts from the moment the player drops below the maximum.
        if (mStamina() >= mMaxStamina_() && run)
            mStaminaTimeStamp_ = static_cast<std::int64_t>(run->GetTimeStamp(false));
        FireRefreshEvent(RefreshGroups::kConsume_Stamina, std::to_string(-count));
        // The stamp check above has to read the stamina before this subtraction. With a maximum of
        // 30, spending 5 from 30 restarts the recovery time, while spending 5 from 25 leaves the
        // running one alone.
        mStamina_ = mStamina() - count;
        MarkSection(Section::SavePowerData);
        if (host) host->UpLoadUserData(false);
    } else {
        if (IsChest(type)) MarkChestsDirty();
        const int row = static_cast<int>(type);
        if (const auto it = mAllItemsDic_.find(row); it != mAllItemsDic_.end()) {
            // Rows do not stay behind at zero: with 3 stored, spending 2 leaves 1, and spending 3
            // or more removes the row. A type without a row is left as it is.
            if (count < it->second->mCount_()) {
                it->second->SetmCount_(it->second->mCount_() - count);
            } else {
                mAllItemsDic_.erase(it);
                // The iterator is invalid after the erase, so the list entry is found by row
                // number. Leaving it in the list would keep a spent item visible to
                // GetAllEquipAndMaterial.
                const auto first = std::find_if(mAllItemsList_.begin(), mAllItemsList_.end(),
                                                [&](const auto& item) { return item->mDataIndex_ == row; });
                if (first != mAllItemsList_.end()) mAllItemsList_.erase(first);
            }
        }
    }
    if (type == ItemType::eGold || type == ItemType::eDiamond || type == ItemType::ePower)
        FireRefreshEvent(RefreshGroups::kDefault);
    if (localSave && IsArchiveLoaded()) {
        if (type == ItemType::ePower) return;
        MarkSection(type == ItemType::eGold || type == ItemType::eDiamond ? Section::SaveGoldValue
                                                                          : Section::SaveItemData);
    }
    if (IsKey(type)) FireRefreshEvent(RefreshGroups::kUpdateShopUI_RefreshKeyCount);
}

std::shared_ptr<ItemData> GameRunningData::GetStorageItemByType(ItemType type) const {
    const int row = static_cast<int>(type);
    if (const auto it = mAllItemsDic_.find(row); it != mAllItemsDic_.end()) return it->second;
    // A missing item is answered with a fresh object of count 0, so the result is never null. It
    // is not part of the storage, and changing it does not add anything there.
    auto item = std::make_shared<ItemData>();
    item->Init(ItemTable::kItem, row, 1, 0);
    item->SetmCount_(0);
    return item;
}

void GameRunningData::SetLastOpenedEquipCell(RowCell* cell) {
    mLastOpenedEquipCell = cell;
}

RowCell* GameRunningData::GetLastOpenedEquipCell() const {
    return mLastOpenedEquipCell.get();
}

// Sorts the stored equipment itself, not just the result, so the new order remains after the call.
// Higher quality comes first, then the lower mGoodType_, then the higher row; equal pieces keep
// their order. Equipped pieces are left out, and materials follow the equipment only when showTag
// is eNone.
std::vector<GameRunningData::ItemPtr> GameRunningData::GetAllEquipAndMaterial(GoodType showTag) {
    auto sorted = mAllEquipmentsList_;
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        if (a->mQualityType_ != b->mQualityType_) return a->mQualityType_ > b->mQualityType_;
        if (a->mGoodType_ != b->mGoodType_) return a->mGoodType_ < b->mGoodType_;
        return a->mDataIndex_ > b->mDataIndex_;
    });
    mAllEquipmentsList_ = std::move(sorted);
    std::vector<ItemPtr> bag;
    for (const auto& piece : mAllEquipmentsList_) {
        if (!piece->mEquiped_ && (showTag == GoodType::eNone || piece->mGoodType_ == showTag)) bag.push_back(piece);
    }
    if (showTag == GoodType::eNone) {
        for (const auto& item : mAllItemsList_) {
            if (item->mCount_() > 0 && IsBagMaterial(item->mDataIndex_)) bag.push_back(item);
        }
    }
    return bag;
}

void GameRunningData::SetEquipmentToPos(EquipGoodPos pos, const std::shared_ptr<BaseEquipmentData>& data) {
    if (!data) return;
    mLastEquipPos = static_cast<int>(pos);
    // The old piece is unmarked before the new one is marked. In the other order, equipping the
    // piece already in the slot would leave it there with mEquiped_ false. A null piece returns
    // earlier and does not empty the slot; UnsetEquipmentFromPos does that.
    if (const auto it = mEquipedGoodDic_.find(pos); it != mEquipedGoodDic_.end() && it->second)
        it->second->mEquiped_ = false;
    mEquipedGoodDic_[pos] = data;
    data->mEquiped_ = true;
    mEquipedEquipmentDirty_ = true;
    if (IsArchiveLoaded()) MarkSection(Section::SaveEquipmentData);
    FireRefreshEvent(RefreshGroups::kEquipmentDataChangeTip);
}

void GameRunningData::UnsetEquipmentFromPos(EquipGoodPos pos) {
    const auto it = mEquipedGoodDic_.find(pos);
    // An empty slot returns before the dirty flag, the save mark and the refresh.
    if (it == mEquipedGoodDic_.end()) return;
    if (it->second) it->second->mEquiped_ = false;
    mEquipedGoodDic_.erase(it);
    mEquipedEquipmentDirty_ = true;
    MarkSection(Section::SaveEquipmentData);
    FireRefreshEvent(RefreshGroups::kEquipmentDataChangeTip);
}

}  // namespace game
