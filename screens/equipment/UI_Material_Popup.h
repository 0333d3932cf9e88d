#pragma once

#include "ui_holders/UI_Material_Popup_Generated.h"

#include "platform/engine/TypeRegistry.h"
#include "ui/WindowNames.h"
#include "ui/links/EquipmentWindows.h"

#include <memory>
#include <string>

namespace game {

// One item (icon, name, description, count) or one piece of equipment in description form (no count).
class UI_Material_Popup : public UI_Material_Popup_Generated, public IUI_Material_Popup {
public:
    static constexpr const char* kName = WindowNames::kUI_Material_Popup;

    void InitWithData(const std::shared_ptr<IItemData>& data) override;
    void InitWithEquipData(const std::shared_ptr<IBaseEquipmentData>& data) override;
    void Init() override;

    static void Reflect(engine::TypeBuilder<UI_Material_Popup>& t) { t.Base<UI_WindowBase>(); }

private:
    void CloseWindow();
    void ShowNameAndIcon(IBaseItemData& data);

    bool left_ = false;
};

}  // namespace game
