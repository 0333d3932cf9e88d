/*
 * Opens one of two detail panels for a mail and keeps the main menu out of the way while the
 * mailbox exists. Init and OnDestroy form a pair on the GameManager: what the first turns off, the
 * second turns back on. The static helpers need no window instance, so other mailbox pieces can
 * refresh, close or fill texts through them.
 */
#include "screens/social/UI_Mail.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "persistence/config/Mailbox.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "protocol/Plane.pb.h"
#include "screens/social/Panel_Mail_RewardSAComponent.h"
#include "screens/social/Panel_Mail_TextSAComponent.h"
#include "ui/ClickRefusal.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/widgets/WidgetSupport.h"

namespace game {

void UI_Mail::Fire(const std::string& group) {
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->InvokeRefreshEvent("", group);
}

void UI_Mail::CloseMailbox() {
    ClickRefusal::Refuse();
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->RemoveWindowByName(WidgetSupport::kPopUp, std::string(NAME), true);
}

void UI_Mail::ShowTexts(const engine::Ref<engine::Text>& title, const engine::Ref<engine::Text>& body,
                        const Email& mail) {
    if (title) title->SetText(mail.title());
    if (!body) return;
    body->SetText(mail.desc());
    // Rebuilt at once, so the body's rect gets its new size now and not at the next layout pass.
    if (auto* rect = engine::RectTransform::Of(body.get())) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

void UI_Mail::Init() {
    RegisterBackKey(CloseMailbox);
    if (GameManager* gm = LiveGameManager()) {
        gm->IsCanCheckEmail = false;
        gm->ShowOrHideMainMenu(false);
    }
}

// A mail with an attachment returns before the viewed mark, so only plain mails are recorded here,
// even when the text panel is absent.
void UI_Mail::ShowEmail(const Email& mail, bool isHaveAttachment) {
    if (isHaveAttachment) {
        if (Panel_Mail_Reward) Panel_Mail_Reward->ShowMail(mail);
        return;
    }
    Mailbox::AddEmailToViewed(mail);
    if (!Panel_Mail_Text) return;
    // Shown first: the panel binds its children when it first wakes.
    UI_WindowBase::SetShown(Panel_Mail_Text, true);
    Panel_Mail_Text->ShowMail(mail);
}

void UI_Mail::OnDestroy() {
    if (GameManager* gm = LiveGameManager()) {
        gm->IsCanCheckEmail = true;
        gm->ShowOrHideMainMenu(true);
    }
    UI_Mail_Generated::OnDestroy();
}

void UI_Mail::Reflect(engine::TypeBuilder<UI_Mail>& t) {
    t.Base<UI_WindowBase>();
}

ENGINE_REGISTER_TYPE(UI_Mail);

}  // namespace game
