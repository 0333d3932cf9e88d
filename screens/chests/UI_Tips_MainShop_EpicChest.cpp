/*
 * Offers a way to the shop or a plain close, with each route ending in Leave, which acts once.
 */
#include "screens/chests/UI_Tips_MainShop_EpicChest.h"

#include "screens/chests/ChestOpening.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"

namespace game {

void UI_Tips_MainShop_EpicChest::Init() {
    if (Btn_Close) Btn_Close->onClick().AddListener([this] { Leave(); });
    if (Panel) Panel->OnClick = [this](engine::PointerEventData&) { Leave(); };
    if (Btn_Go)
        Btn_Go->onClick().AddListener([this] {
            // The page is switched before the scroll request, so the shop page has been asked for
            // when it arrives. Without a manager the tip just closes.
            if (UI_Manager* ui = UI_Manager::GetInstance()) {
                ui->InvokeRefreshEvent("0", RefreshGroups::kTopbar_SkipToPage);
                ui->InvokeRefreshEvent("4", RefreshGroups::kUpdateShopUI_ScrollTo);
            }
            Leave();
        });
    RejoinBackKey([this] { Leave(); });
}

void UI_Tips_MainShop_EpicChest::Leave() {
    if (left_) return;
    left_ = true;
    CloseRefusingClicks();
}

ENGINE_REGISTER_TYPE(UI_Tips_MainShop_EpicChest);

}  // namespace game
