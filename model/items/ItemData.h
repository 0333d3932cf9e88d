#pragma once

#include "model/items/BaseItemData.h"

#include <optional>
#include <vector>

namespace game {

// A stackable thing of item table 11: currencies, materials, keys, chests, tickets, and the random items
// that stand for a reward still to be drawn.
class ItemData : public BaseItemData {
public:
    using ItemList = std::vector<std::shared_ptr<BaseItemData>>;

    std::shared_ptr<BaseItemData> mRandomItem_;
    std::optional<ItemList> mRandomList_;

    ItemType mItemType_() const { return static_cast<ItemType>(mDataIndex_); }

    void Init(int typeIndex, int dataIndex, int consumeExpCount, int sortIndex) override;
    bool IsRandomItem() const override { return RandomItemType() >= 0; }
    std::shared_ptr<BaseItemData> GetRandomItem(bool forceRefresh) override;
    void LoadIconInfo();

    // 0 random equipment, 1 random material, -1 not random.
    int RandomItemType() const;
    // A random-equipment item that names at least one piece to draw.
    bool HasRandomEquipment() const { return RandomItemType() == 0 && !Candidates(false).empty(); }
    // Resolves the item into concrete objects; every call draws again.
    const ItemList& GetRandomList();
    const ItemList& GetNewRandomList();
    // Random material only: the count drawn one by one with repetition, one item per drawn candidate.
    std::optional<std::vector<std::shared_ptr<ItemData>>> GetRandomItems() const;
    bool IsSameItem(const ItemData& itemData) const;

    static std::shared_ptr<ItemData> CreateGoldItem(int count);
    static std::shared_ptr<ItemData> CreateDiamondItem(int count);
    static std::shared_ptr<ItemData> CreateStaminaItem(int count);
    static std::shared_ptr<ItemData> CreateRandomUpgradeMaterialItem(int count);

private:
    // (table, row) of the random candidates, from the item's row of the second container.
    std::vector<std::pair<int, int>> Candidates(bool skillMaterialByStage) const;
    static std::shared_ptr<ItemData> MakeItem(int row, int count);
};

}  // namespace game
