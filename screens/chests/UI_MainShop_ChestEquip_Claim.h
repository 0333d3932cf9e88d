#pragma once

#include "ui_holders/UI_MainShop_ChestEquip_Claim_Generated.h"

#include "platform/engine/TypeRegistry.h"
#include "ui/WindowNames.h"

#include <memory>

namespace game {

class BaseEquipmentData;
class ItemEquip;

// Claims one equipment of a reached count-epic-box milestone. The first tap on any way out closes every way out,
// so a confirm claims at most once.
class UI_MainShop_ChestEquip_Claim : public UI_MainShop_ChestEquip_Claim_Generated {
public:
    static constexpr const char* kName = WindowNames::kUI_MainShop_ChestEquip_Claim;

    std::shared_ptr<BaseEquipmentData> mData;
    int mIndex = -1;
    engine::Ref<ItemEquip> mItem;

    void InitWithData(std::shared_ptr<BaseEquipmentData> data, int index);
    void Init() override;
    bool Claimed() const { return claimed_; }

    static void Reflect(engine::TypeBuilder<UI_MainShop_ChestEquip_Claim>& t) { t.Base<UI_WindowBase>(); }

protected:
    void OnDestroy() override;

private:
    void Leave(bool claim);
    bool left_ = false;
    bool claimed_ = false;
};

}  // namespace game
