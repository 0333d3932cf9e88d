#pragma once

#include "ui_holders/EquipItemSAComponent_Generated.h"

#include "platform/engine/TypeRegistry.h"
#include "ui/RefreshGroups.h"

#include <memory>

namespace game {

class BaseItemData;

// A grand-prize candidate; a tap fires RefreshGroups::kLuckyChest_SelectEquip with its place in its group.
class EquipItemSAComponent : public EquipItemSAComponent_Generated {
public:
    std::shared_ptr<BaseItemData> mData;
    int mIndex = 0;

    void InitWithData(std::shared_ptr<BaseItemData> data, int index);

    static void Reflect(engine::TypeBuilder<EquipItemSAComponent>&) {}

protected:
    void Awake() override;
};

}  // namespace game
