#pragma once

#include "ui_holders/UI_Equip_Dismantle_Popup_Generated.h"

#include "platform/engine/TypeRegistry.h"
#include "ui/WindowNames.h"

#include <memory>
#include <vector>

namespace game {

class BaseEquipmentData;
class ItemData;
class ItemEquip;
class ItemNormal;

// The dismantle confirmation: one piece and what dismantling it returns (its dismantle list with the upgrade
// spending). Confirming removes the piece and stores the refund in one model step; the items-obtained dialog
// only shows it, and the detail window behind goes too.
class UI_Equip_Dismantle_Popup : public UI_Equip_Dismantle_Popup_Generated {
public:
    static constexpr const char* kName = WindowNames::kUI_Equip_Dismantle_Popup;

    std::shared_ptr<BaseEquipmentData> mEquipData;
    engine::Ref<ItemEquip> mEquipItem;
    std::vector<std::shared_ptr<ItemData>> mGetItemDataList;
    std::vector<engine::Ref<ItemNormal>> mGetItemList;

    void InitWithData(const std::shared_ptr<BaseEquipmentData>& data);
    void Init() override;
    void ClearWhenExit();
    void doDot();

    static void Reflect(engine::TypeBuilder<UI_Equip_Dismantle_Popup>& t) { t.Base<UI_WindowBase>(); }

protected:
    void OnDestroy() override;

private:
    void Confirm();
    void CloseWindow();

    bool left_ = false;
};

}  // namespace game
