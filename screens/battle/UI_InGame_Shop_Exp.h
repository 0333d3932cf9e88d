#pragma once

#include "controller/links/IUI_InGame_Shop_Exp.h"
#include "platform/engine/TypeRegistry.h"
#include "screens/battle/Panel_Shop_ExpSAComponent.h"
#include "ui/UI_WindowBase.h"

namespace game {

class BaseItemData;
class GameDataContainer;
class ItemNormal;
class ItemEquip;

// The window around the shop and description panels; the back key does nothing while it is open.
class UI_InGame_Shop_Exp : public UI_WindowBase, public IUI_InGame_Shop_Exp {
public:
    void InitUIInfo(int index, bool isPausePlayer) override;
    void InitUIInfoInEndless(int index, bool isPausePlayer) override;
    Panel_Shop_ExpSAComponent* Shop() const;
    void Init() override;
    static void Reflect(engine::TypeBuilder<UI_InGame_Shop_Exp>& t);
};

}  // namespace game
