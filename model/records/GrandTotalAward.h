#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace game {

class BaseItemData;

// One cumulative reward step of the epic lottery (second-container table 61), made by its window: the draws it
// needs and what it grants. Rows 1 and 4 are the lottery event's two grand rewards.
class GrandTotalAward {
public:
    int mIndex_ = 0;
    int mNeedTimes_ = 0;
    std::vector<std::shared_ptr<BaseItemData>> mAwardList_;

    // A table miss throws.
    void Init(int row);

    // The equipment of a lottery wire id, counted by its level part and made at level 1; null (logged) when the
    // id makes no equipment.
    static std::shared_ptr<BaseItemData> FromWireId(std::uint32_t id);
};

}  // namespace game
