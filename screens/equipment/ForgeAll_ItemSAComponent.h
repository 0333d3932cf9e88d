#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Toggle.h"

#include <functional>
#include <memory>
#include <vector>

namespace game {

class BaseEquipmentData;
class ItemEquip;

// One group of the fuse-all pop-up: its three pieces, the result they would give, and a toggle that starts on.
class ForgeAll_ItemSAComponent : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Transform>> mEquipPosList;
    std::function<void(int, bool)> mCheckAction;
    int mIndex = 0;
    std::vector<engine::Ref<ItemEquip>> mEquipItemList;
    engine::Ref<engine::Toggle> Toggle;

    void InitWithData(const std::vector<std::shared_ptr<BaseEquipmentData>>& forgeDatas,
                      const std::shared_ptr<BaseEquipmentData>& goalData, int index);
    void PoolStore();

    static void Reflect(engine::TypeBuilder<ForgeAll_ItemSAComponent>&) {}

protected:
    void Awake() override;

private:
    void Bind();
    bool bound_ = false;
};

}  // namespace game
