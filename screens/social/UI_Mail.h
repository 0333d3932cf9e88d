#pragma once

#include "ui_holders/UI_Mail_Generated.h"

#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "ui/RefreshGroups.h"

#include <string>

class Email;

namespace engine {
class Text;
}

namespace game {

// The mailbox: the list of mails with its two detail panels (a plain mail's text, a mail's rewards with the
// claim). It hides the main menu and holds off the menu's own mail checks while open.
class UI_Mail : public UI_Mail_Generated {
public:
    static constexpr const char* kRefreshMailList = RefreshGroups::kRefreshMailList;
    static constexpr const char* kRefreshMailTips = RefreshGroups::kRefreshMailTips;
    static constexpr const char* kRefreshViewedEmails = RefreshGroups::kRefreshViewedEmails;

    void Init() override;
    void ShowEmail(const Email& mail, bool isHaveAttachment);

    // What the mailbox's pieces share: a refresh group fired with no parameter, the closing of the whole
    // window, and a mail's title and body laid out at once.
    static void Fire(const std::string& group);
    static void CloseMailbox();
    static void ShowTexts(const engine::Ref<engine::Text>& title, const engine::Ref<engine::Text>& body,
                          const Email& mail);

    static void Reflect(engine::TypeBuilder<UI_Mail>& t);

protected:
    void OnDestroy() override;
};

}  // namespace game
