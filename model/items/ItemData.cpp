/*
 * Loads stackable items from the item table and resolves random ones into concrete rewards.
 * RandomItemType sorts an item by its row, Candidates collects the linked rows it may become, and
 * the draw methods pick from them in different ways. GetRandomItem remembers a single pick,
 * GetRandomList splits the count over candidates without repetition, and GetRandomItems draws unit
 * by unit with repetition.
 */
#include "model/items/ItemData.h"

#include "framework/data/GameDataContainer.h"
#include "model/GameRunningData.h"
#include "model/IModelHost.h"
#include "model/items/TableLinks.h"
#include "platform/engine/Random.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr int kSkillMaterialRow = static_cast<int>(ItemType::eMaterialSkillEq);

bool IsRandomEquipmentKind(int row) {
    return (row >= 9 && row <= 14) || (row >= 25 && row <= 44) || row == 47 || (row >= 51 && row <= 60);
}

bool IsEquipmentTable(int table) {
    return table == ItemTable::kWingman || table == ItemTable::kWeapon || table == ItemTable::kArmor ||
           table == ItemTable::kMicrochip || table == ItemTable::kSkillEquipment;
}

// Without a model the stage counts as 0, which keeps stage-bound skill material out of the draw.
int AchievedStage() {
    const GameRunningData* model = IModelHost::Model();
    return model ? model->mAchieveStage_ : 0;
}

}  // namespace

void ItemData::Init(int typeIndex, int dataIndex, int consumeExpCount, int sortIndex) {
    BaseItemData::Init(typeIndex, dataIndex, consumeExpCount, sortIndex);
    // Init puts the count back to one, so any other count has to be set afterwards, as MakeItem
    // does.
    SetmCount_(1);
    mBaseItemType_ = BaseItemType::eItem;
    using K = GameDataId;
    const auto kesh = GetKeshData();
    mNameKey_ = kesh.GetGameDataString(K::GD_TYPE_Item, dataIndex, K::GD_ID_Item_Name_String);
    mDescriptionKey_ = kesh.GetGameDataString(K::GD_TYPE_Item, dataIndex, K::GD_ID_Item_Description_String);
    // Reads mDataIndex_ rather than the parameter, so it has to follow the base Init.
    LoadIconInfo();
}

void ItemData::LoadIconInfo() {
    using V = VornGameDataId;
    mIconSpriteAAPath_ =
        GetVornData().GetGameDataSprite(V::GD_TYPE_Item, mDataIndex_, V::GD_ID_Item_Icon_Sprite).value_or("");
    mIconBackSpriteAAPath_.clear();
}

int ItemData::RandomItemType() const {
    if (IsRandomEquipmentKind(mDataIndex_)) return 0;
    if (mDataIndex_ == static_cast<int>(ItemType::eRandMaterial)) return 1;
    return -1;
}

// Rows linked twice appear twice and are therefore twice as likely in a uniform draw. An item that
// is not random gives an empty list.
std::vector<std::pair<int, int>> ItemData::Candidates(bool skillMaterialByStage) const {
    std::vector<std::pair<int, int>> out;
    const int kind = RandomItemType();
    if (kind < 0) return out;
    ForEachLink(
        GetVornData(), VornGameDataId::GD_TYPE_Item, mDataIndex_, [&](int table, int row, const std::vector<int>&) {
            if (kind == 0) {
                if (IsEquipmentTable(table)) out.emplace_back(table, row);
            } else if (table == ItemTable::kItem) {
                const bool material = row >= 0 && row <= 3;
                // With the flag set, the skill material needs an achieved stage of at least 3;
                // without it the row always qualifies.
                const bool skillMaterial = row == kSkillMaterialRow && (!skillMaterialByStage || AchievedStage() > 2);
                if (material || skillMaterial) out.emplace_back(table, row);
            }
        });
    return out;
}

std::shared_ptr<ItemData> ItemData::MakeItem(int row, int count) {
    auto item = CreateBaseItem<ItemData>(ItemTable::kItem, row);
    if (item) item->SetmCount_(count);
    return item;
}

// The reference is to the member list, which the next call clears and fills again. An item that is
// not random yields one fresh copy with the same count.
const ItemData::ItemList& ItemData::GetRandomList() {
    if (!mRandomList_) mRandomList_.emplace();
    ItemList& list = *mRandomList_;
    list.clear();
    if (!IsRandomItem()) {
        if (auto copy = CreateBaseItem<BaseItemData>(mDataTypeIndex_, mDataIndex_)) {
            copy->SetmCount_(mCount_());
            list.push_back(std::move(copy));
        }
        return list;
    }
    const bool equipment = RandomItemType() == 0;
    auto candidates = Candidates(true);
    int remaining = mCount_();
    while (remaining > 0 && !candidates.empty()) {
        const int n = static_cast<int>(candidates.size());
        const int index = engine::Random::Range(0, n);
        // The last candidate left takes all that remains, so the drawn amounts add up to the
        // item's count.
        int amount = remaining;
        if (n >= 2) {
            // Draws between half and one and a half times an even share. With 10 left and 3
            // candidates the share is 3, giving 1 to 4. With 2 left and 5 candidates the share is
            // 0, giving 0 or 1, and a candidate that draws 0 drops out.
            const int share = remaining / n;
            const int hi = std::max(1, static_cast<int>(std::floor(share * 1.5)));
            int lo = static_cast<int>(std::floor(share * 0.5));
            if (lo > hi) lo = 1;
            amount = engine::Random::Range(lo, hi + 1);
        }
        // Copied before the erase, which would invalidate a reference into the vector.
        const auto [table, row] = candidates[static_cast<std::size_t>(index)];
        candidates.erase(candidates.begin() + index);
        if (amount > 0) {
            if (equipment) {
                // Equipment becomes one object per piece, while a material becomes a single stack
                // carrying the amount.
                for (int i = 0; i < amount; ++i) {
                    if (auto piece = CreateBaseItem<BaseItemData>(table, row)) list.push_back(std::move(piece));
                }
            } else if (auto material = MakeItem(row, amount)) {
                list.push_back(std::move(material));
            }
        }
        remaining -= amount;
    }
    return list;
}

const ItemData::ItemList& ItemData::GetNewRandomList() {
    mRandomList_.reset();
    return GetRandomList();
}

// Repeated calls return the same pick until forceRefresh is set, so a shown reward stays stable.
// Equipment yields one piece whatever the count, and a material keeps the full count in one stack.
// The stage condition is not applied here.
std::shared_ptr<BaseItemData> ItemData::GetRandomItem(bool forceRefresh) {
    if (mRandomItem_ && !forceRefresh) return mRandomItem_;
    std::shared_ptr<BaseItemData> pick;
    const int kind = RandomItemType();
    if (kind >= 0) {
        const auto candidates = Candidates(false);
        if (!candidates.empty()) {
            const auto [table, row] =
                candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
            pick = kind == 0 ? CreateBaseItem<BaseItemData>(table, row) : MakeItem(row, mCount_());
        }
    }
    // With nothing drawn the item stands for itself, so the result is not null.
    mRandomItem_ = pick ? pick : shared_from_this();
    return mRandomItem_;
}

// No value means the item is not a random material; an empty vector means it has no candidates.
std::optional<std::vector<std::shared_ptr<ItemData>>> ItemData::GetRandomItems() const {
    if (RandomItemType() != 1) return std::nullopt;
    std::vector<std::shared_ptr<ItemData>> out;
    const auto candidates = Candidates(true);
    if (candidates.empty()) return out;
    std::vector<std::pair<std::size_t, int>> drawn;  // candidate index, draws; in order of first draw
    // Five draws of indexes 2, 0, 2, 2, 1 give three stacks with counts 3, 1 and 1, in that order.
    for (int i = 0; i < mCount_(); ++i) {
        const auto index = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())));
        auto it = std::find_if(drawn.begin(), drawn.end(), [&](const auto& d) { return d.first == index; });
        if (it == drawn.end())
            drawn.emplace_back(index, 1);
        else
            ++it->second;
    }
    for (const auto& [index, count] : drawn) {
        if (auto item = MakeItem(candidates[index].second, count)) out.push_back(std::move(item));
    }
    return out;
}

// The count is part of the comparison, so stacks of 5 and 6 of one item differ.
bool ItemData::IsSameItem(const ItemData& itemData) const {
    return mDataTypeIndex_ == itemData.mDataTypeIndex_ && mDataIndex_ == itemData.mDataIndex_ &&
           mCount_() == itemData.mCount_();
}

// This and the three factories below differ just in their fixed item row, and give null if
// MakeItem cannot create it.
std::shared_ptr<ItemData> ItemData::CreateGoldItem(int count) {
    return MakeItem(4, count);
}
std::shared_ptr<ItemData> ItemData::CreateDiamondItem(int count) {
    return MakeItem(5, count);
}
std::shared_ptr<ItemData> ItemData::CreateStaminaItem(int count) {
    return MakeItem(6, count);
}
std::shared_ptr<ItemData> ItemData::CreateRandomUpgradeMaterialItem(int count) {
    return MakeItem(15, count);
}

}  // namespace game
