#pragma once

namespace game {

// The in-battle energy-crystal shop "UI_InGame_Shop_Exp" (battle screens) as the endless run opens it: its shop
// panel takes the item-description panel as its parent and is filled as the endless shop from a row of table 53.
// A window without this interface is just opened.
class IUI_InGame_Shop_Exp {
public:
    virtual ~IUI_InGame_Shop_Exp() = default;

    virtual void SetShopPanelParentToItemDesc() = 0;
    virtual void InitUIInfoInEndless(int index, bool isPausePlayer) = 0;
};

}  // namespace game
