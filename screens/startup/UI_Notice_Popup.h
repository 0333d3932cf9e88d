#pragma once

#include "ui_holders/UI_Notice_Popup_Generated.h"

#include "platform/engine/TypeRegistry.h"

#include <functional>
#include <memory>
#include <string>

class Notice;

namespace game {

// The one pop-up for server notices and account messages. The opener calls one of the Init forms right after
// creating the window; the window's start turns what it set into shown buttons. Only a closable form offers the
// close button and the back key; the others stay over the screen.
class UI_Notice_Popup : public UI_Notice_Popup_Generated {
public:
    // A server notice, its buttons by type: 0 closes; 1 shows the login id with its copy button and a refresh
    // that does nothing; 2 and 3 ask the store for an update, 3 can also be closed.
    void Init(const Notice& notice);
    void Init(const std::string& text, bool isCanClose);
    // Confirm only, running `callback`.
    void Init(const std::string& text, std::function<void()> callback);
    // A non-empty id is shown under the text with a copy button.
    void SetShowID(const std::string& uid);
    void RefreshAction() {}

    // The window start.
    void Init() override;

    static void Reflect(engine::TypeBuilder<UI_Notice_Popup>& t);

    std::string mWillShowID_;
    std::shared_ptr<Notice> mNotice;
    bool isRegisterBackKeyControl = false;
    bool isShowConfirm = false;
    bool isShowUid = false;
    bool isShowRefresh = false;

private:
    void CloseNotice();
    void SetBody(const std::string& text);
};

}  // namespace game
