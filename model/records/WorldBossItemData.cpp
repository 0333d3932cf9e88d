/*
 * Builds an exchange offer that takes shared hold of its item and starts with all its allowed
 * exchanges left.
 */
#include "model/records/WorldBossItemData.h"

#include "model/items/ItemData.h"

namespace game {

WorldBossItemData::WorldBossItemData(std::shared_ptr<ItemData> item, int consume, int conversion, int allowed)
    : mItemData_(std::move(item)),
      mConsumeCount_(consume),
      mConversionCount_(conversion),
      mCanConversionCount_(allowed),
      mRemainConversionCount_(allowed) {}

}  // namespace game
