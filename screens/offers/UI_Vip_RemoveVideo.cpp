/*
 * Shows a small VIP offer and passes its two callbacks on to the full VIP window when the player
 * accepts. Declining by the close button, the panel or the back key runs exitAc and closes.
 * Whichever way it ends, closed_ stops a second one.
 */
#include "screens/offers/UI_Vip_RemoveVideo.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/links/OpenWindow.h"
#include "online/BackEnd.h"
#include "online/net/HTTPSendClient.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "screens/ScreenControls.h"
#include "screens/offers/UI_Vip.h"
#include "ui/widgets/WidgetSupport.h"

#include <exception>
#include <utility>

namespace game {

void UI_Vip_RemoveVideo::SetCallBack(std::function<void()> exit, std::function<void()> vip) {
    exitAc = std::move(exit);
    vipAc = std::move(vip);
}

void UI_Vip_RemoveVideo::Init() {
    const auto leave = [this] {
        if (closed_) return;
        if (exitAc) {
            const auto action = exitAc;
            action();
        }
        CloseWindow();
    };
    if (Btn_Close) Btn_Close->onClick().AddListener(leave);
    if (Panel) Panel->OnClick = [leave](engine::PointerEventData&) { leave(); };
    if (Btn_Vip) Btn_Vip->onClick().AddListener([this] { OpenVip(); });
    RegisterBackKey(leave);
}

void UI_Vip_RemoveVideo::OpenVip() {
    if (closed_) return;
    // Stays false when no window was set up. It is captured by reference, so the setup lambda has
    // to run before OpenWindow returns.
    bool opened = false;
    OpenWindow<UI_Vip>(UI_Vip::kName, WidgetSupport::kPopUp, [this, &opened](UI_Vip& vip) {
        opened = true;
        vip.SetCallBack(exitAc, vipAc);
    });
    // Once the VIP window holds exitAc, running it here as well would call it twice. If that
    // window did not open, this is the last chance to tell the caller.
    if (!opened && exitAc) {
        const auto action = exitAc;
        action();
    }
    CloseWindow();
}

void UI_Vip_RemoveVideo::CloseWindow() {
    if (closed_) return;
    closed_ = true;
    for (engine::Button* b : {Btn_Close.get(), Btn_Vip.get()})
        if (b) b->SetInteractable(false);
    CloseRefusingClicks();
}

void UI_Vip_RemoveVideo::OnDestroy() {
    closed_ = true;
    UI_Vip_RemoveVideo_Generated::OnDestroy();
}

ENGINE_REGISTER_TYPE(UI_Vip_RemoveVideo);

}  // namespace game
