#pragma once

#include "ui_holders/RewardItemSAComponent_Generated.h"

#include "platform/engine/TypeRegistry.h"

#include <memory>

namespace game {

class BaseItemData;

// A revealed reward of the board: icon, the count above 1, the quality frame of equipment.
class RewardItemSAComponent : public RewardItemSAComponent_Generated {
public:
    std::shared_ptr<BaseItemData> mData;

    void InitWithData(std::shared_ptr<BaseItemData> data, bool epic);

    static void Reflect(engine::TypeBuilder<RewardItemSAComponent>&) {}
};

}  // namespace game
