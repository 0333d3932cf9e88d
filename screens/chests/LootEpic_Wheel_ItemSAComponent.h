/*
 * Declares a wheel cell that shares ownership of its prize and remembers its slot index;
 * InitWithData fills both, and the Start override does the drawing.
 */
#pragma once

#include "ui_holders/LootEpic_Wheel_ItemSAComponent_Generated.h"

#include "platform/engine/TypeRegistry.h"

#include <memory>

namespace game {

class BaseItemData;

class LootEpic_Wheel_ItemSAComponent : public LootEpic_Wheel_ItemSAComponent_Generated {
public:
    std::shared_ptr<BaseItemData> mData;
    int mIndex = 0;
    void InitWithData(int index, std::shared_ptr<BaseItemData> data);
    static void Reflect(engine::TypeBuilder<LootEpic_Wheel_ItemSAComponent>&) {}

protected:
    void Start() override;
};

}  // namespace game
