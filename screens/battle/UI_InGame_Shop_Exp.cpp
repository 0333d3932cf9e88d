/*
 * Hands the shop panel its description panel and then has it fill itself, looking both up by child
 * name at each call. The endless entry marks the shop first and then goes through the normal one.
 * Without a shop panel both do nothing.
 */
#include "screens/battle/UI_InGame_Shop_Exp.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "screens/battle/Panel_Item_DescSAComponent.h"
#include "screens/battle/Panel_Shop_ExpSAComponent.h"
#include "ui/UI_WindowBase.h"

namespace game {

Panel_Shop_ExpSAComponent* UI_InGame_Shop_Exp::Shop() const {
    engine::Transform* panel = transform()->Find("Panel_Shop_Exp");
    return panel ? panel->gameObject()->GetComponent<Panel_Shop_ExpSAComponent>() : nullptr;
}

void UI_InGame_Shop_Exp::InitUIInfo(int index, bool isPausePlayer) {
    Panel_Shop_ExpSAComponent* shop = Shop();
    if (!shop) return;
    // The description panel is optional; it starts hidden, and the shop receives it before being
    // filled.
    if (engine::Transform* desc = transform()->Find("Panel_Item_Desc")) {
        shop->SetDecribeParent(desc->gameObject()->GetComponent<Panel_Item_DescSAComponent>());
        UI_WindowBase::SetShown(desc, false);
    }
    shop->InitUIInfo(index, isPausePlayer);
}

void UI_InGame_Shop_Exp::InitUIInfoInEndless(int index, bool isPausePlayer) {
    // Set ahead of the fill, so the shop's own InitUIInfo already finds the flag.
    if (Panel_Shop_ExpSAComponent* shop = Shop()) shop->mIsEndlessShop_ = true;
    InitUIInfo(index, isPausePlayer);
}

void UI_InGame_Shop_Exp::Init() {
    RegisterBackKey(nullptr);
}

void UI_InGame_Shop_Exp::Reflect(engine::TypeBuilder<UI_InGame_Shop_Exp>& t) {
    t.Base<UI_WindowBase>();
}

ENGINE_REGISTER_TYPE(UI_InGame_Shop_Exp);

}  // namespace game
