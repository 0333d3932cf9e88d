#pragma once

#include <memory>

namespace game {

class ItemData;

// One world-boss exchange offer: what is bought (its count the amount per exchange), its price in world-boss
// coins and how often a week it may be bought.
class WorldBossItemData {
public:
    std::shared_ptr<ItemData> mItemData_;
    int mConsumeCount_ = 0;
    int mConversionCount_ = 0;
    int mCanConversionCount_ = 0;
    int mRemainConversionCount_ = 0;

    WorldBossItemData() = default;
    // Remaining = allowed.
    WorldBossItemData(std::shared_ptr<ItemData> item, int consume, int conversion, int allowed);
};

}  // namespace game
