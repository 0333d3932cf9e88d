#pragma once

namespace game {

// The experience shop ("UI_InGame_Shop_Exp"): its shop panel, whose item descriptions show on the window's
// description panel, filled with a row of the experience-shop table.
class IUI_InGame_Shop_Exp {
public:
    virtual ~IUI_InGame_Shop_Exp() = default;

    // `Panel_Shop_ExpSAComponent.InitUIInfo(index, isPausePlayer)` after its parent became the description
    // panel.
    virtual void InitUIInfo(int index, bool isPausePlayer) = 0;
    // The same, filled as the endless run's shop.
    virtual void InitUIInfoInEndless(int index, bool isPausePlayer) = 0;
};

}  // namespace game
