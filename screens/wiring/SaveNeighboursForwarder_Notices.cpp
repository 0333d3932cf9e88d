/*
 * Shows persistence's notices in a pop-up window, either from plain text with a show id or from a
 * message and type packed into a Notice. Both paths open the window through one helper and fall
 * back to the log when it returns null.
 */
#include "platform/engine/Log.h"
#include "protocol/Plane.pb.h"
#include "screens/startup/UI_Notice_Popup.h"
#include "screens/wiring/SaveNeighboursForwarder.h"
#include "ui/UI_Manager.h"
#include "ui/WindowNames.h"
#include "ui/widgets/WidgetSupport.h"

namespace game {
namespace {

// Returns null when there is no UI manager, so callers must test the result before calling Init.
UI_Notice_Popup* OpenNoticePopup() {
    UI_Manager* ui = UI_Manager::GetInstance();
    return ui ? ui->CreateAndAddWindowByName<UI_Notice_Popup>(WindowNames::kUI_Notice_Popup, WidgetSupport::kPopUp,
                                                              UI_Manager::UIAddType::eSuperposition)
              : nullptr;
}

}  // namespace

void SaveNeighboursForwarder::ShowNoticePopup(const std::string& text, bool isCanClose, const std::string& showId) {
    UI_Notice_Popup* popup = OpenNoticePopup();
    // Without a window manager the notice still reaches the log.
    if (!popup) {
        engine::Log::Info("UI_Notice_Popup: " + text);
        return;
    }
    popup->Init(text, isCanClose);
    popup->SetShowID(showId);
}

void SaveNeighboursForwarder::ShowNotice(const std::string& msg, std::uint32_t type) {
    UI_Notice_Popup* popup = OpenNoticePopup();
    if (!popup) {
        engine::Log::Info("UI_Notice_Popup: " + msg);
        return;
    }
    // Only the message and type are set; the other fields keep their protobuf defaults. The log
    // fallback above writes the message without its type.
    Notice notice;
    notice.set_msg(msg);
    notice.set_type(type);
    popup->Init(notice);
}

}  // namespace game
