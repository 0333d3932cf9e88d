#pragma once

#include "ui_holders/Handbook_Equip_ItemSAComponent_Generated.h"

#include "platform/engine/TypeRegistry.h"

#include <memory>

namespace game {

class BaseEquipmentData;
class UI_Handbook;

// One entry of the handbook's list; a tap opens its description beside it.
class Handbook_Equip_ItemSAComponent : public Handbook_Equip_ItemSAComponent_Generated {
public:
    std::shared_ptr<BaseEquipmentData> mData;
    UI_Handbook* mParent = nullptr;
    bool mIsOwned = false;

    void Init(std::shared_ptr<BaseEquipmentData> data, bool isOwned, UI_Handbook* parent);

    static void Reflect(engine::TypeBuilder<Handbook_Equip_ItemSAComponent>&) {}
};

}  // namespace game
