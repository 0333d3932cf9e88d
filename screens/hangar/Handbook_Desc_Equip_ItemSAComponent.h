/*
 * Holds the equipment entry shown in the handbook's description box, with its owned flag.
 */
#pragma once

#include "ui_holders/Handbook_Desc_Equip_ItemSAComponent_Generated.h"

#include "platform/engine/TypeRegistry.h"

#include <memory>

namespace game {

class BaseEquipmentData;

// The icon block of the handbook's description box.
class Handbook_Desc_Equip_ItemSAComponent : public Handbook_Desc_Equip_ItemSAComponent_Generated {
public:
    std::shared_ptr<BaseEquipmentData> mData;
    bool mIsOwned = false;

    // Keeps a share of the record; with null the old picture stays.
    void Init(std::shared_ptr<BaseEquipmentData> data, bool isOwned);

    static void Reflect(engine::TypeBuilder<Handbook_Desc_Equip_ItemSAComponent>&) {}
};

}  // namespace game
