/*
 * Holds one candidate's equipment, its position and two state flags; RefreshState takes the
 * selected index, so a caller can pass the same value to every candidate.
 */
#pragma once

#include "ui_holders/ItemEpicEquipSAComponent_Generated.h"

#include "platform/engine/TypeRegistry.h"

#include <memory>

namespace game {

// A forward declaration is enough, because the class is only named through shared_ptr here.
class BaseEquipmentData;

// One equipment the player may pick for a reached milestone.
class ItemEpicEquipSAComponent : public ItemEpicEquipSAComponent_Generated {
public:
    std::shared_ptr<BaseEquipmentData> mData;
    int mIndex = 0;
    bool mSelectedTag = false;
    bool mStartTag = false;

    void InitWithData(std::shared_ptr<BaseEquipmentData> data, int index);
    void RefreshState(int selIndex);

    static void Reflect(engine::TypeBuilder<ItemEpicEquipSAComponent>&) {}

protected:
    void Start() override;

private:
    void Draw();
};

}  // namespace game
