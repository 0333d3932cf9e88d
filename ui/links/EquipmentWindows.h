#pragma once

#include "platform/engine/Vector3.h"
#include "ui/links/IBaseItemData.h"

#include <memory>

namespace game {

// The equipment screens' windows as the widgets open them: the window manager creates the window by name and
// the widget talks to the component on it that implements the interface. A window without it is left as opened.

// "UI_Material_Popup": one material, or one piece of equipment without count.
class IUI_Material_Popup {
public:
    virtual ~IUI_Material_Popup() = default;
    virtual void InitWithData(const std::shared_ptr<IItemData>& data) = 0;
    virtual void InitWithEquipData(const std::shared_ptr<IBaseEquipmentData>& data) = 0;
};

// "UI_Equip_Popup": one piece's detail; `pos` is its equipped slot, -1 when not equipped. Chat-show mode, set
// before InitWithData, hides the equipping actions.
class IUI_Equip_Popup {
public:
    virtual ~IUI_Equip_Popup() = default;
    virtual void SetIsChatShow(bool chatShow) = 0;
    virtual void InitWithData(const std::shared_ptr<IBaseEquipmentData>& data, int pos) = 0;
};

// "UI_Equip_Forge": the forge window's slots of the open tab.
class IUI_Equip_Forge {
public:
    virtual ~IUI_Equip_Forge() = default;
    virtual void AddItemToForge(const std::shared_ptr<IBaseEquipmentData>& data, const engine::Vector3& sPos) = 0;
    virtual void RemoveItemFromForge(const std::shared_ptr<IBaseEquipmentData>& data) = 0;
    // Identical pieces on the open tab; 0 unless more than 2.
    virtual int GetSameCount(const std::shared_ptr<IBaseEquipmentData>& data) const = 0;
    virtual bool IsShowItemMark() const = 0;
};

// "UI_PlayerInfo": the profile window.
class IUI_PlayerInfo {
public:
    virtual ~IUI_PlayerInfo() = default;
    virtual void ShowSelfInfo(int rankTag) = 0;
};

}  // namespace game
