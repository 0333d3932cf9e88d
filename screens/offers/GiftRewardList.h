/*
 * Gives reward code one list type, holding shared item pointers.
 */
#pragma once

#include <memory>
#include <vector>

namespace game {

class BaseItemData;

using GiftRewardList = std::vector<std::shared_ptr<BaseItemData>>;

}  // namespace game
