/*
 * Shows a plain mail's text and removes the mail on closing. ShowMail keeps a copy, which Close
 * takes out and uses for the claim, the deletion and the refresh events. Both the button and the
 * panel tap lead to Close, so it has to cope with being called more than once.
 */
#include "screens/social/Panel_Mail_TextSAComponent.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "online/BackEnd.h"
#include "persistence/config/Mailbox.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "protocol/Plane.pb.h"
#include "screens/social/UI_Mail.h"
#include "ui/UI_WindowBase.h"
#include "ui/extenders/UI_EventExtend.h"

namespace game {

void Panel_Mail_TextSAComponent::Awake() {
    Panel_Mail_TextSAComponent_Generated::Awake();
    if (Btn_Close) Btn_Close->onClick().AddListener([this] { Close(); });
    if (auto* tap = gameObject()->GetComponent<UI_EventExtend>())
        tap->OnClick = [this](engine::PointerEventData&) { Close(); };
}

// Fills the texts only; unlike the reward panel it does not show itself, so the caller does that.
void Panel_Mail_TextSAComponent::ShowMail(const Email& mail) {
    curShowMail_ = std::make_shared<Email>(mail);
    UI_Mail::ShowTexts(Text_TMP_Title, Text_TMP_Body, mail);
}

void Panel_Mail_TextSAComponent::Close() {
    UI_WindowBase::SetShown(gameObject(), false);
    // Fired on every close, even when no mail is held.
    UI_Mail::Fire(UI_Mail::kRefreshViewedEmails);
    if (!curShowMail_) return;
    // Moving the mail out leaves curShowMail_ null, so a second Close stops at the check above.
    // The local pointer keeps the mail alive to the end of this method.
    const std::shared_ptr<Email> shown = std::move(curShowMail_);
    const Email& mail = *shown;
    // A mail with an attachment is never deleted by reading it; its rewards would be lost.
    if (BackEnd::IsHaveAttachment(mail)) return;
    // The claim takes the plain mail out with its id's bookkeeping; the deletion covers a game without one.
    if (GameManager* gm = LiveGameManager())
        gm->GetMailRewards(
            mail.id(), [](const GameManager::MailRewards&) {}, false);
    Mailbox::DeleteEmail(mail, true);
    // Fired after the deletion, so a list rebuilt by the event no longer holds the mail.
    UI_Mail::Fire(UI_Mail::kRefreshMailList);
    UI_Mail::Fire(UI_Mail::kRefreshMailTips);
}

ENGINE_REGISTER_TYPE(Panel_Mail_TextSAComponent);

}  // namespace game
